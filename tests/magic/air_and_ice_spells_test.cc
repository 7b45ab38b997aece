/*
 * Casts air and ice spells on a prepared floor level and judges them by the printed messages, the
 * player's durations and the state of the monsters. Spells that depend on chance are repeated over
 * fixed seeds, so that a rule is tried on many outcomes and a failure can be repeated. Monsters
 * are placed a number of hex steps east of the start cell and given enough hit points to outlast
 * repeated strikes. Messages pile up within a test, so those that judge one cast at a time clear
 * the history first.
 */
#include "magic/air_and_ice_spells.h"

#include <gtest/gtest.h>

#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "spell_floor_level.h"
#include "world/item_record.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"

namespace {

// Distances are measured from this cell, but no test moves the player to it, so it has to match
// the place where spell_floor_level puts the player.
const coord_def start(55, 55);

class air_and_ice_spells : public spell_floor_level {
protected:
    // With 500 hit points the player outlives the repeated lightning, and a strike shows as a
    // plain loss.
    void SetUp() override {
        spell_floor_level::SetUp();
        you.hp = you.hp_max = 500;
    }
    static coord_def east(int n) { return (hex_pos(start) + hex_dir_east * n).cell; }
    // The hit points are raised after make has filled the slot. The result is a reference to the
    // monster itself, so a test can read its hit points after the spell.
    static monsters& tough(int slot, int type, const coord_def& cell) {
        monsters& m = make(slot, type, cell);
        m.hit_points = m.max_hit_points = 1000;
        return m;
    }
};

// The first cast must give at least 12 and the second adds to a running shield, which prints a
// different message; the sum may not pass 30.
TEST_F(air_and_ice_spells, condensation_shield_forms_grows_and_never_passes_thirty) {
    cast_condensation_shield(200);
    EXPECT_TRUE(only_message_is("A crackling disc of dense vapour forms in the air!")) << message_log();
    EXPECT_GE(you.duration[DURATION_ICY_SHIELD], 12);
    cast_condensation_shield(200);
    EXPECT_TRUE(newest_message_is("The disc of vapour around you crackles some more.")) << message_log();
    EXPECT_LE(you.duration[DURATION_ICY_SHIELD], 30);
}

TEST_F(air_and_ice_spells, condensation_shield_fizzles_with_a_shield_or_ring_of_flames) {
    for (const bool shield : {true, false}) {
        SCOPED_TRACE(shield);
        // SetUp runs again by hand, since Google Test calls it once per test. Without it the
        // shield and message of the first pass would remain, and the second would not test the
        // ring of flames alone.
        SetUp();
        if (shield)
            you.equipment[EQ_SHIELD] = 0;
        else
            you.duration[DURATION_FLAME_RING] = 5;
        cast_condensation_shield(100);
        EXPECT_TRUE(only_message_is("The spell fizzles.")) << message_log();
        EXPECT_EQ(you.duration[DURATION_ICY_SHIELD], 0);
    }
}

// The six casts must give one message, an attribute of 1 and not 6, and a duration of exactly 100.
TEST_F(air_and_ice_spells, silence_announces_itself_once_and_stops_at_one_hundred) {
    for (int i = 0; i < 6; ++i)
        cast_silence(200);
    EXPECT_EQ(printed_messages().size(), 1u) << message_log();
    EXPECT_TRUE(was_printed("A profound silence engulfs you."));
    EXPECT_EQ(you.attribute[ATTR_SILENCE], 1);
    EXPECT_EQ(you.duration[DURATION_SILENCE], 100);
}

// The history is not cleared between seeds, so the checks cover all 40 casts: not one may arc, and
// at least one must hit the goblin.
TEST_F(air_and_ice_spells, static_discharge_with_little_power_never_arcs) {
    tough(0, MONS_GOBLIN, east(1));
    for (unsigned seed = 1; seed <= 40; ++seed) {
        seed_rng(seed);
        cast_static_discharge(2);
    }
    EXPECT_FALSE(was_printed("The lightning arcs!")) << message_log();
    EXPECT_TRUE(was_printed("The goblin is struck by lightning.")) << message_log();
}

TEST_F(air_and_ice_spells, static_discharge_with_no_one_near_grounds_harmlessly) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        messages.history.clear();
        seed_rng(seed);
        cast_static_discharge(100);
        const std::vector<std::string> said = printed_messages();
        ASSERT_EQ(said.size(), 1u) << message_log();
        // The third message is compared only by its beginning, because its ending varies; rfind
        // from position 0 matches nowhere but at the start.
        const bool known = said[0] == "The air around you crackles with electrical energy." ||
                           said[0] == "Some blue arcs ground themselves harmlessly around you." ||
                           said[0].rfind("A blue arc grounds itself harmlessly ", 0) == 0;
        EXPECT_TRUE(known) << said[0];
    }
}

TEST_F(air_and_ice_spells, an_arc_from_a_monster_can_strike_the_player_beside_it) {
    tough(0, MONS_GOBLIN, east(1));
    bool struck = false;
    // An arc to the player is a matter of chance, so seeds are tried until one succeeds; the test
    // fails only if none of the 60 does.
    for (unsigned seed = 1; seed <= 60 && !struck; ++seed) {
        messages.history.clear();
        seed_rng(seed);
        const int hp = you.hp;
        lightning_strike_at(east(1).x, east(1).y, 100, 0);
        struck = printed_in_order({"The lightning arcs!", "You are struck by lightning."});
        if (struck) {
            EXPECT_LT(you.hp, hp);
        }
    }
    EXPECT_TRUE(struck);
}

TEST_F(air_and_ice_spells, lightning_passes_over_flyers_and_the_insulated) {
    // A return of 0 and untouched hit points must agree, so a strike that did harm without
    // reporting it would fail.
    for (const int type : {MONS_GIANT_BAT, MONS_BALL_LIGHTNING}) {
        SCOPED_TRACE(type);
        SetUp();
        monsters& m = tough(0, type, east(2));
        EXPECT_EQ(lightning_strike_at(east(2).x, east(2).y, 100, 0), 0);
        EXPECT_EQ(m.hit_points, 1000);
    }
}

TEST_F(air_and_ice_spells, ball_lightning_comes_friendly_and_short_lived) {
    cast_conjure_ball_lightning(100);
    EXPECT_TRUE(only_message_is("You create some ball lightning!")) << message_log();
    int balls = 0;
    // The whole monster array is searched, since the balls may land in any slot up to six hexes
    // away.
    for (const monsters& m : current_level.mons) {
        if (m.type != MONS_BALL_LIGHTNING)
            continue;
        ++balls;
        EXPECT_TRUE(monster_is_friendly(m));
        EXPECT_TRUE(monster_has_enchantment(m, ench_short_lived));
        EXPECT_LE(hex_distance(m.x, m.y, start.x, start.y), 6);
    }
    EXPECT_GE(balls, 3);
    EXPECT_LE(balls, 8);
}

}  // namespace
