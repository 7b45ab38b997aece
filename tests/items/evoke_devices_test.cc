// The miscellaneous devices through the evoke command: the crystal balls, the bottled efreet,
// the box of beasts and the disc of storms.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/place.h"
#include "evoke_fixture.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

class evoke_devices : public evoke_fixture {
protected:
    // The slots of every monster on the level.
    static std::vector<int> monsters_on_level() {
        std::vector<int> slots;
        // A type of -1 marks an unused monster slot.
        for (int i = 0; i < MAX_MONSTERS; ++i)
            if (current_level.mons[i].type != -1)
                slots.push_back(i);
        return slots;
    }
    // Rock all round the player: no free cell for a summon.
    static void wall_in_the_player() {
        // This overwrites the player's own cell too, so it has to be opened again afterwards.
        current_level.feature_grid.init(static_cast<dungeon_feature_type>(1));
        current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(67);
    }
};

TEST_F(evoke_devices, without_evocations_the_seeing_and_energy_balls_cost_intelligence) {
    you.skills[SKILL_EVOCATIONS] = 0;
    for (const int kind : {MISC_CRYSTAL_BALL_OF_SEEING, MISC_CRYSTAL_BALL_OF_ENERGY}) {
        SCOPED_TRACE(kind);
        wield_device(kind);
        // Restored for each ball; otherwise the second would leave 8 and not 9.
        you.intel = you.max_intel = 10;
        messages.history.clear();
        // Evoked, though the ball failed: the turn goes and nothing more is said.
        EXPECT_TRUE(evoke());
        EXPECT_TRUE(printed_in_order({"You gaze into the crystal ball.", "You feel dopey."}));
        EXPECT_EQ(you.intel, 9);
        // The ball prints its own message, so the general one must stay away even though the ball
        // failed.
        EXPECT_FALSE(was_printed("Nothing appears to happen."));
        EXPECT_TRUE(you.turn_is_over);
    }
}

TEST_F(evoke_devices, the_ball_of_fixation_holds_the_player_spellbound) {
    wield_device(MISC_CRYSTAL_BALL_OF_FIXATION);
    EXPECT_TRUE(evoke());
    EXPECT_TRUE(printed_in_order(
        {"You gaze into the crystal ball.", "You are mesmerised by a rainbow of scintillating colours!"}));
    EXPECT_EQ(you.duration[DURATION_PARALYSED], 100);
    EXPECT_EQ(you.duration[DURATION_SLOW], 100);
}

TEST_F(evoke_devices, the_ball_of_energy_fills_a_skilled_player_with_magic) {
    wield_device(MISC_CRYSTAL_BALL_OF_ENERGY);
    you.skills[SKILL_EVOCATIONS] = 27;
    // Room for the gain: the least is 6 + 2 = 8, so 90 becomes 98 or more, and the store stops at
    // 100.
    you.max_magic_points = 100;
    // The set-up runs before each try and undoes what a failed one did: magic back to 90,
    // confusion gone.
    ASSERT_TRUE(evoke_until("You are suffused with power!", 20, [] {
        you.magic_points = 90;
        you.duration[DURATION_CONFUSED] = 0;
    }));
    // 6 + 2d27 more, up to the maximum.
    EXPECT_GE(you.magic_points, 98);
}

TEST_F(evoke_devices, the_ball_of_energy_drains_a_full_store_of_magic) {
    wield_device(MISC_CRYSTAL_BALL_OF_ENERGY);
    you.skills[SKILL_EVOCATIONS] = 27;
    // About 20 * 2 / 162, a quarter of a round, is expected to escape the drain, so allowing two
    // is generous.
    int drained = 0;
    for (int i = 0; i < 20; ++i) {
        you.intel = you.max_intel = 10;
        // The drain strikes a store that is already full, so it is filled again after each loss.
        you.magic_points = you.max_magic_points;
        messages.history.clear();
        evoke();
        if (was_printed("You feel your power drain away!")) {
            ++drained;
            EXPECT_EQ(you.magic_points, 0);
        }
    }
    // Only the rare lost point of intelligence (a draw of 0 or 1 in 162) escapes the drain.
    EXPECT_GE(drained, 18);
}

TEST_F(evoke_devices, the_ball_of_seeing_maps_the_surroundings_or_confuses_in_a_labyrinth) {
    wield_device(MISC_CRYSTAL_BALL_OF_SEEING);
    you.skills[SKILL_EVOCATIONS] = 27;
    // Each try starts without magic and clear-headed, so that an earlier confusion can't decide
    // the next result.
    const auto clear_headed_without_magic = [] {
        you.magic_points = 0;
        you.duration[DURATION_CONFUSED] = 0;
    };
    EXPECT_TRUE(evoke_until("You see a map of your surroundings!", 30, clear_headed_without_magic));

    you.level_type = LEVEL_LABYRINTH;
    EXPECT_TRUE(evoke_until("Corridors fold into corridors inside the glass until your eyes ache.", 10,
                            clear_headed_without_magic));
    // The confusion comes from the successful try itself, since the set-up clears it before each
    // one.
    EXPECT_GT(you.duration[DURATION_CONFUSED], 0);
    // A labyrinth is never mapped.
    EXPECT_FALSE(evoke_until("You see a map of your surroundings!", 30, clear_headed_without_magic));
}

TEST_F(evoke_devices, an_efreet_comes_out_of_the_flask_and_the_flask_is_used_up) {
    item_record& flask = wield_device(MISC_BOTTLED_EFREET);
    // Two flasks, so the count can be seen to drop by one while the stack is still in hand.
    flask.quantity = 2;
    EXPECT_TRUE(evoke());
    EXPECT_TRUE(printed_in_order({"You open the flask...", "...and a huge efreet comes out."}));
    EXPECT_TRUE(was_printed("\"Thank you for releasing me!\"") || was_printed("It howls insanely!"));
    const std::vector<int> slots = monsters_on_level();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(current_level.mons[slots[0]].type, MONS_EFREET);
    EXPECT_EQ(flask.quantity, 1);
}

TEST_F(evoke_devices, a_flask_with_no_room_for_its_efreet_still_disappears) {
    wield_device(MISC_BOTTLED_EFREET);
    wall_in_the_player();
    EXPECT_TRUE(evoke());
    EXPECT_TRUE(printed_in_order({"You open the flask...", "Nothing appears to happen."}));
    EXPECT_TRUE(monsters_on_level().empty());
    // The flask is used up by opening it, not by the summons, and the last one also leaves the
    // hand empty.
    EXPECT_EQ(you.inventory[0].quantity, 0);
    EXPECT_EQ(you.equipment[EQ_WEAPON], -1);
}

TEST_F(evoke_devices, the_box_of_beasts_lets_out_a_small_beast_for_a_skilled_player) {
    // Which beast comes is random, so the type is looked up among those the box can give.
    const std::set<int> beasts = {MONS_GIANT_BAT, MONS_HOUND,      MONS_JACKAL,     MONS_RAT,
                                  MONS_ICE_BEAST, MONS_SNAKE,      MONS_YAK,        MONS_BUTTERFLY,
                                  MONS_HELL_HOUND, MONS_BROWN_SNAKE, MONS_GIANT_LIZARD};
    wield_device(MISC_BOX_OF_BEASTS);
    you.skills[SKILL_EVOCATIONS] = 27;
    ASSERT_TRUE(evoke_until("...and something leaps out!", 10, [] {}));
    EXPECT_TRUE(was_printed("You open the lid..."));
    const std::vector<int> slots = monsters_on_level();
    // The tries stop at the first beast, so more than one monster would mean that a single opening
    // let out several.
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(beasts.count(current_level.mons[slots[0]].type), 1u);
}

TEST_F(evoke_devices, an_unlucky_box_of_beasts_can_turn_out_an_empty_casket) {
    item_record& box = wield_device(MISC_BOX_OF_BEASTS);
    you.skills[SKILL_EVOCATIONS] = 0;
    // With no free cell the earlier openings can't fill the level with beasts during the many
    // tries.
    wall_in_the_player();
    ASSERT_TRUE(evoke_until("...but the box appears empty.", 200, [] {}));
    EXPECT_TRUE(monsters_on_level().empty());
    // The box changes kind in place, so the reference still points at the same pack slot.
    EXPECT_EQ(box.kind, MISC_EMPTY_EBONY_CASKET);
    // The casket has no power left.
    messages.history.clear();
    EXPECT_FALSE(evoke());
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
    // An item without a power takes no turn, which shows that the change of kind reached the
    // command.
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(evoke_devices, the_disc_of_storms_never_works_for_an_electricity_resistant_player) {
    wield_device(MISC_DISC_OF_STORMS);
    // Skill 27 rules out lack of skill, so the failures come from the resistance.
    you.skills[SKILL_EVOCATIONS] = 27;
    // This attribute counts as resistance to electricity.
    you.attribute[ATTR_DIVINE_LIGHTNING_PROTECTION] = 1;
    for (int i = 0; i < 30; ++i) {
        messages.history.clear();
        // True although nothing happens: the disc counts as evoked.
        EXPECT_TRUE(evoke());
        EXPECT_TRUE(was_printed("Nothing appears to happen."));
        EXPECT_FALSE(was_printed("The disc erupts in an explosion of electricity!"));
    }
}

// The bolts' targets are kept inside the level as a confused aim's are (zap_and_inscribe_test).
TEST_F(evoke_devices, the_disc_of_storms_erupts_in_bolts_even_at_the_edge_of_the_level) {
    wield_device(MISC_DISC_OF_STORMS);
    you.skills[SKILL_EVOCATIONS] = 27;
    // Enough for the player to outlive ten eruptions close by.
    you.hp = you.hp_max = 5000;
    // The bolts aim up to six cells off: from the first cell inside the edge most aims are clipped.
    you.grid_pos = coord_def(2, 2);
    int eruptions = 0;
    for (int i = 0; i < 10; ++i) {
        messages.history.clear();
        evoke();
        if (was_printed("The disc erupts in an explosion of electricity!"))
            ++eruptions;
    }
    // Half the rounds must erupt, so the test can't pass without having aimed bolts at the edge.
    EXPECT_GE(eruptions, 5);
}

}  // namespace
