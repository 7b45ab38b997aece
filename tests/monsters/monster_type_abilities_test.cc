// The kinds' own abilities and their acts in every action: blinks, spikes, breath, acid, the
// ball lightning's burst, the eyes' stares, colour changes and diving.
#include "monsters/monster_type_abilities.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "../support/printed_messages.h"
#include "../support/ranged_view_level.h"
#include "combat/bolt.h"
#include "monsters/monster_breath.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "ui/message_channel.h"
#include "ui/message_state.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// Written into the terrain by set_feature before an eel or a fish is put on it, so that the
// creature has water to dive in.
constexpr int feat_deep_water = 62;

// The helpers are static so that the capture-less setup lambdas in the tests below can call them
// without a fixture object.
class monster_type_abilities : public ranged_view_level {
protected:
    // Puts a monster that is already hunting the player into the given slot. Tests that need two
    // monsters at once must pass different slots, because the default of 0 is used again by each
    // plain call.
    static monsters& awake(int type, const coord_def& cell, int slot = 0) {
        monsters& m = make(slot, type, cell, BEH_SEEK);
        m.foe = FOE_PLAYER;
        m.target_x = static_cast<unsigned char>(you.grid_pos.x);
        m.target_y = static_cast<unsigned char>(you.grid_pos.y);
        return m;
    }

    // Only the target is filled in. The name and range keep their defaults, which is how the
    // refusal test can tell that a beam was left alone.
    static bolt aimed_at_player() {
        bolt beam;
        beam.target_x = you.grid_pos.x;
        beam.target_y = you.grid_pos.y;
        return beam;
    }

    // The ability tried once per seed from 1 on; the seeds it used the action on.
    template <typename Setup>
    static int actions_used(int tries, Setup setup) {
        int used = 0;
        for (int seed = 1; seed <= tries; ++seed) {
            // Refilled for each try, so that damage from earlier volleys or breaths does not add
            // up over the run.
            you.hp = you.hp_max;
            // The setup runs before the seeding below, so random numbers drawn while placing the
            // monster cannot shift the ones the ability sees.
            monsters& m = setup();
            bolt beam = aimed_at_player();
            seed_rng(static_cast<unsigned>(seed));
            used += monster_type_ability(m, beam) ? 1 : 0;
        }
        return used;
    }
};

// The ability must return false even on a blink, since true would mean that the action is spent.
TEST_F(monster_type_abilities, an_imp_blinks_now_and_then_and_still_has_its_action) {
    int blinks = 0;
    for (int seed = 1; seed <= 70; ++seed) {
        // Without this, a blink from an earlier seed would still be found by was_printed and the
        // position check would take the wrong branch.
        messages.history.clear();
        monsters& imp = awake(MONS_IMP, east(3));
        const coord_def before = imp.pos();
        bolt beam = aimed_at_player();
        seed_rng(static_cast<unsigned>(seed));
        EXPECT_FALSE(monster_type_ability(imp, beam));
        if (was_printed("The imp blinks.")) {
            ++blinks;
            EXPECT_NE(imp.pos(), before);
        } else {
            EXPECT_EQ(imp.pos(), before);
        }
        // The grid is cleared at the imp's present cell, which after a blink is not the one it was
        // placed on. This has to come before the slot is blanked, because blanking also wipes the
        // position.
        current_level.monster_grid(imp.pos()) = NO_MONSTER;
        imp = monsters();
    }
    // The seeds are fixed, so the count is the same on each run. Anything from 4 to 24 blinks in
    // 70 tries passes.
    EXPECT_GT(blinks, 3);
    EXPECT_LT(blinks, 25);
}

// A turn skips the ability, and the beam it would need, for the kinds the quick test names as
// without one: awake in view of the player, every such kind is refused untouched.
TEST_F(monster_type_abilities, kinds_without_an_ability_are_refused_without_a_draw_or_a_beam) {
    // These rows check the quick test in both directions first. Otherwise the sweep below would
    // prove little if that test said no to everything.
    const struct { int type; bool has; } named[] = {
        {MONS_IMP, true}, {MONS_DRAGON, true}, {MONS_MANTICORE, true}, {MONS_ORC, false}, {MONS_KILLER_BEE, false},
    };
    for (const auto& row : named) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(monster_has_type_ability(awake(row.type, east(3))), row.has);
    }
    // The sweep covers each valid type that the quick test turns down, so a newly added monster is
    // checked without touching this test.
    for (int type = 0; type < NUM_MONSTERS; ++type) {
        if (invalid_monster_type(type))
            continue;
        monsters& m = awake(type, east(3));
        if (monster_has_type_ability(m))
            continue;
        SCOPED_TRACE(type);
        messages.history.clear();
        // Seeding twice with 7 exposes hidden draws: the first pass records the opening number,
        // and after the second the ability is called. Had it drawn once, the next random_int would
        // give the second number of the sequence instead of the recorded one.
        seed_rng(7);
        const std::uint32_t first = random_int();
        seed_rng(7);
        bolt beam = aimed_at_player();
        EXPECT_FALSE(monster_type_ability(m, beam));
        EXPECT_EQ(random_int(), first);
        EXPECT_TRUE(messages.history.total() == 0);
        EXPECT_TRUE(beam.name.empty());
        EXPECT_EQ(beam.range, 0);
        EXPECT_EQ(m.pos(), east(3));
    }
}

// The ability's kind is looked up without the genus for every id outside the draconians' run
// and Tiamat, which holds only where those are all the draconian genus has.
TEST_F(monster_type_abilities, only_the_draconian_genus_takes_an_ability_kind_other_than_its_type) {
    // The loop runs one step past either end of the table, so -1 and NUM_MONSTERS must also come
    // back as themselves.
    for (int type = -1; type <= NUM_MONSTERS; ++type) {
        SCOPED_TRACE(type);
        const bool draconian_id =
            (type >= MONS_DRACONIAN && type <= MONS_DRACONIAN_SCORCHER) || type == MONS_TIAMAT;
        monsters m;
        m.type = type;
        // Each bare monster carries a draconian colour in its number, so an id wrongly treated as
        // a draconian would show up as a kind other than its own type.
        m.number = MONS_YELLOW_DRACONIAN;
        if (!draconian_id) {
            EXPECT_NE(monster_type_genus(type), MONS_DRACONIAN);
            EXPECT_EQ(monster_ability_kind(m), type);
        }
    }
    // A draconian class takes the ability of its colour: the yellow one's acid.
    monsters& caller = awake(MONS_DRACONIAN_CALLER, east(3));
    // The same monster is asked twice with only its number changed, so the differing answers must
    // come from the number and not from the type.
    caller.number = MONS_YELLOW_DRACONIAN;
    EXPECT_TRUE(monster_has_type_ability(caller));
    caller.number = MONS_PALE_DRACONIAN;
    EXPECT_FALSE(monster_has_type_ability(caller));
    // Tiamat takes hers from the colour she wears: the red and the white breathe.
    monsters& tiamat = awake(MONS_TIAMAT, east(4), 1);
    const struct { int colour; bool breathes; } colours[] = {{4, true}, {15, true}, {8, false}, {2, false}, {5, false}};
    for (const auto& row : colours) {
        SCOPED_TRACE(row.colour);
        tiamat.colour = row.colour;
        EXPECT_EQ(monster_has_type_ability(tiamat), row.breathes);
    }
}

TEST_F(monster_type_abilities, a_manticore_fires_only_while_it_has_volleys) {
    // Builds a setup for actions_used. The explicit reference return type matters: without it the
    // lambda would return a copy, which the monsters& in actions_used cannot bind to.
    const auto manticore_with = [](int volleys) {
        return [volleys]() -> monsters& {
            monsters& m = awake(MONS_MANTICORE, east(4));
            m.number = volleys;
            return m;
        };
    };
    EXPECT_EQ(actions_used(20, manticore_with(0)), 0);
    // Each try places the manticore afresh with 16 volleys, so the supply never runs down and all
    // 20 tries fire.
    EXPECT_EQ(actions_used(20, manticore_with(16)), 20);
    EXPECT_TRUE(was_printed("The manticore flicks its tail!"));
    // One volley is spent per shot: the last try began at 16 and leaves 15, whatever the 19 tries
    // before it used.
    EXPECT_EQ(current_level.mons[0].number, 15);
}

TEST_F(monster_type_abilities, a_dragon_breathes_on_the_spell_channel_and_stays_put) {
    int breaths = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        you.hp = you.hp_max;
        monsters& dragon = awake(MONS_DRAGON, east(3));
        bolt beam = aimed_at_player();
        seed_rng(static_cast<unsigned>(seed));
        if (!monster_type_ability(dragon, beam))
            continue;
        ++breaths;
        EXPECT_EQ(beam.name, "blast of flame");
        EXPECT_EQ(printed_channel("The dragon breathes."), MSGCH_MONSTER_SPELL);
    }
    // 3 in 13, else 1 in 10: about 30 in 100.
    EXPECT_GT(breaths, 4);
    // Over 40 tries the chance is 3/13 + 10/13 × 1/10 = 4/13, or about 12 breaths, and the
    // accepted range of 5 to 24 lies around that.
    EXPECT_LT(breaths, 25);
}

TEST_F(monster_type_abilities, lava_snakes_and_eels_shoot_their_own_bolts_on_a_losing_coin) {
    const struct {
        int type;
        const char* message;
        const char* bolt_name;
        int flavour;
        bool is_beam;
    } rows[] = {
        {MONS_LAVA_SNAKE, "The lava snake spits lava!", "glob of lava", flav_lava, false},
        {MONS_ELECTRICAL_EEL, "The electrical eel shoots out a bolt of electricity!", "bolt of electricity",
         flav_electricity, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bolt_name);
        int shots = 0;
        // A fair coin gives about 10 shots in 20 tries. The checks after the loop accept 5 to 15,
        // which also guarantees that the checks on the bolt ran at least five times.
        for (int seed = 1; seed <= 20; ++seed) {
            you.hp = you.hp_max;
            messages.history.clear();
            monsters& m = awake(row.type, east(3));
            bolt beam = aimed_at_player();
            seed_rng(static_cast<unsigned>(seed));
            if (!monster_type_ability(m, beam))
                continue;
            ++shots;
            EXPECT_TRUE(was_printed(row.message));
            EXPECT_EQ(beam.name, row.bolt_name);
            EXPECT_EQ(beam.aux_source, row.bolt_name);
            EXPECT_EQ(beam.flavour, row.flavour);
            EXPECT_EQ(beam.is_beam, row.is_beam);
        }
        EXPECT_GT(shots, 4);
        EXPECT_LT(shots, 16);
    }
}

// A dragon able to breathe would do so about 9 times in 30, so a count of 0 is not down to luck.
TEST_F(monster_type_abilities, a_confused_or_unseen_breather_does_nothing) {
    const auto confused_dragon = []() -> monsters& {
        monsters& m = awake(MONS_DRAGON, east(3));
        // Added inside the setup, so that each freshly placed dragon is confused again.
        monster_add_enchantment(m, monster_enchantment(ench_confusion, 1, ench_source_other, 100));
        return m;
    };
    EXPECT_EQ(actions_used(30, confused_dragon), 0);
    const auto far_dragon = []() -> monsters& { return awake(MONS_DRAGON, east(20)); };
    EXPECT_EQ(actions_used(30, far_dragon), 0);
}

TEST_F(monster_type_abilities, an_acid_blob_spits_at_the_player_or_at_its_mark) {
    monsters& blob = awake(MONS_ACID_BLOB, east(3));
    bolt at_you = aimed_at_player();
    EXPECT_TRUE(monster_spit_acid(blob, at_you));
    EXPECT_TRUE(was_printed("The acid blob spits at you."));
    EXPECT_EQ(at_you.name, "acid");
    EXPECT_EQ(at_you.flavour, flav_acid);
    // The bonus grows with the blob's hit dice: 4 hit dice, for example, would give 3 * 4 + 20 =
    // 32.
    EXPECT_EQ(at_you.to_hit, 3 * blob.hit_dice + 20);
    awake(MONS_GOBLIN, east(1), 1).attitude = ATT_FRIENDLY;
    // Aimed by hand because the fixture's helper knows only the player as a target. The message
    // drops "at you" when the beam is meant for another cell.
    bolt at_goblin;
    at_goblin.target_x = east(1).x;
    at_goblin.target_y = east(1).y;
    EXPECT_TRUE(monster_spit_acid(blob, at_goblin));
    EXPECT_TRUE(was_printed("The acid blob spits."));
}

TEST_F(monster_type_abilities, a_ball_lightning_bursts_beside_a_foe) {
    monsters& near = awake(MONS_BALL_LIGHTNING, east(2));
    bolt beam = aimed_at_player();
    EXPECT_TRUE(monster_type_ability(near, beam));
    // Hit points of -1 are the mark a burst leaves on the ball itself.
    EXPECT_EQ(near.hit_points, -1);

    // Starts again from a fresh level, so that the first ball cannot influence the second case.
    // The reference to it must not be used from here on.
    reset_all_globals();
    SetUp();
    monsters& ally = awake(MONS_BALL_LIGHTNING, east(5));
    ally.attitude = ATT_FRIENDLY;
    const int hp = ally.hit_points;
    bolt none = aimed_at_player();
    EXPECT_FALSE(monster_type_ability(ally, none)) << "no foe of another side close by";
    EXPECT_EQ(ally.hit_points, hp);
    // The goblin stands 7 - 5 = 2 cells from the ally, the same gap as between the first ball and
    // the player. Nothing else has changed since the refusal, so the goblin alone sets off the
    // burst.
    awake(MONS_GOBLIN, east(7), 1);
    EXPECT_TRUE(monster_type_ability(ally, none));
    EXPECT_EQ(ally.hit_points, -1);
}

// Seeds are tried until the first stare, and only that one is measured.
TEST_F(monster_type_abilities, the_eye_of_draining_stares_drains_and_heals_past_its_maximum) {
    for (int seed = 1; seed <= 20; ++seed) {
        monsters& eye = awake(MONS_EYE_OF_DRAINING, east(3));
        const int most = eye.max_hit_points;
        // 50 is well above the largest drain of 17, so the loss shows in full instead of stopping
        // at zero.
        you.magic_points = you.max_magic_points = 50;
        seed_rng(static_cast<unsigned>(seed));
        messages.history.clear();
        monster_special_turn(eye);
        if (!was_printed("The eye of draining stares at you."))
            continue;
        // A stare raises the maximum by one and the hit points reach the new maximum, so an eye
        // with 30 would end at 31 of 31.
        EXPECT_EQ(eye.max_hit_points, most + 1);
        EXPECT_EQ(eye.hit_points, most + 1);
        EXPECT_LE(you.magic_points, 50 - 5);
        EXPECT_GE(you.magic_points, 50 - 17);
        return;
    }
    // Reached only when none of the 20 seeds gave a stare. Without it the test would pass having
    // checked nothing.
    ADD_FAILURE() << "the eye never stared";
}

TEST_F(monster_type_abilities, the_giant_eyeball_adds_to_a_short_paralysis_only) {
    // Each row gives the paralysis before the stare and the range allowed after it. A stare adds 2
    // to 4 while the duration is below 10, so 9 becomes 11 to 13, while 10 stays at 10.
    const struct { int before; int low, high; } rows[] = {{0, 2, 4}, {9, 11, 13}, {10, 10, 10}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.before);
        bool stared = false;
        for (int seed = 1; seed <= 20 && !stared; ++seed) {
            monsters& eye = awake(MONS_GIANT_EYEBALL, east(3));
            you.duration[DURATION_PARALYSED] = row.before;
            seed_rng(static_cast<unsigned>(seed));
            messages.history.clear();
            monster_special_turn(eye);
            stared = was_printed("The giant eyeball stares at you.");
        }
        ASSERT_TRUE(stared);
        EXPECT_GE(you.duration[DURATION_PARALYSED], row.low);
        EXPECT_LE(you.duration[DURATION_PARALYSED], row.high);
    }
}

TEST_F(monster_type_abilities, a_friendly_or_wandering_eye_never_stares) {
    for (int seed = 1; seed <= 20; ++seed) {
        monsters& eye = awake(MONS_GIANT_EYEBALL, east(3));
        // Odd seeds try a friendly eye that is seeking and even ones a hostile eye that is
        // wandering, so each condition has to stop the stare by itself.
        eye.attitude = seed % 2 ? ATT_FRIENDLY : ATT_HOSTILE;
        eye.behaviour = seed % 2 ? BEH_SEEK : BEH_WANDER;
        seed_rng(static_cast<unsigned>(seed));
        monster_special_turn(eye);
    }
    // The history is not cleared between seeds, so a single message from any of the 20 tries fails
    // this.
    EXPECT_EQ(messages.history.total(), 0);
    EXPECT_EQ(you.duration[DURATION_PARALYSED], 0);
}

TEST_F(monster_type_abilities, a_spatial_vortex_changes_colour_every_action) {
    monsters& vortex = awake(MONS_SPATIAL_VORTEX, east(3));
    bool changed = false;
    for (int i = 0; i < 10; ++i) {
        const int before = vortex.colour;
        monster_special_turn(vortex);
        EXPECT_GE(vortex.colour, 1);
        EXPECT_LE(vortex.colour, 15);
        // An action may leave the colour as it was, so only one change in ten actions is required.
        changed = changed || vortex.colour != before;
    }
    EXPECT_TRUE(changed);
}

// Counted over seeded tries, each eel starting above the surface.
int eel_dives(const coord_def& cell, bool hurt) {
    int dives = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        monsters& eel = place_test_monster(0, MONS_ELECTRICAL_EEL, cell, BEH_SEEK);
        if (hurt)
            eel.hit_points = eel.max_hit_points / 2;
        seed_rng(static_cast<unsigned>(seed));
        monster_special_turn(eel);
        dives += monster_is_submerged(eel) ? 1 : 0;
        // Clearing the enchantments brings a dived eel back up before the next try uses slot 0
        // again.
        eel.enchantments.clear();
    }
    return dives;
}

TEST_F(monster_type_abilities, an_eel_beside_the_player_mostly_stays_up_unless_hurt) {
    // Floods the four cells to the east, which covers both distances tried below, 1 and 3.
    for (int n = 1; n <= 4; ++n)
        set_feature(hex_pos(east(n)), feat_deep_water);
    const int beside = eel_dives(east(1), false);
    // One in five of 200 tries is 40 dives, and 21 to 64 are accepted.
    EXPECT_GT(beside, 20) << "one time in five";
    EXPECT_LT(beside, 65);
    const int away = eel_dives(east(3), false);
    EXPECT_GT(away, 20);
    EXPECT_LT(away, 65) << "an eel does not dive just for the distance";
    // At half its hit points the eel dives on every seed, even right beside the player.
    EXPECT_EQ(eel_dives(east(1), true), 200);
}

TEST_F(monster_type_abilities, a_water_creature_away_from_the_player_usually_dives) {
    for (int n = 1; n <= 4; ++n)
        set_feature(hex_pos(east(n)), feat_deep_water);
    int dives = 0;
    for (int seed = 1; seed <= 100; ++seed) {
        // Placed at the same distance as the far eel above, which dives only now and then. The
        // fish must go under in more than 90 of 100 tries.
        monsters& fish = place_test_monster(0, MONS_BIG_FISH, east(3), BEH_SEEK);
        seed_rng(static_cast<unsigned>(seed));
        monster_special_turn(fish);
        dives += monster_is_submerged(fish) ? 1 : 0;
        fish.enchantments.clear();
    }
    EXPECT_GT(dives, 90);
}

}  // namespace
