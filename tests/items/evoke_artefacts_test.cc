// The four fixed artefacts' powers through the evoke command: their conditions, their costs and
// what they give.
#include <gtest/gtest.h>

#include "evoke_fixture.h"
#include "items/artefact.h"

namespace {

class evoke_artefacts : public evoke_fixture {
protected:
    // The power is chosen by special, so one quarterstaff base serves for all four artefacts, the
    // sceptre included.
    static item_record& wield_artefact(int special) {
        item_record staff = loose_item(ICLASS_WEAPON, WPN_QUARTERSTAFF);
        staff.special = special;
        return wield(staff);
    }
    // A far cell east of the player for whatever the power aims.
    static void aim_far_east() { script_cell((hex_pos(you.grid_pos) + hex_dir_east * 6).cell); }
};

TEST_F(evoke_artefacts, the_staff_of_dispater_refuses_a_weak_player_yet_takes_the_turn) {
    struct row {
        const char* name;
        int deaths_door, hp, magic;
    };
    // Each row breaks one condition and keeps the other two, so no check can hide behind another.
    const row rows[] = {{"at death's door", 5, 50, 20}, {"11 hit points", 0, 11, 20}, {"4 magic points", 0, 50, 4}};
    wield_artefact(SPWPN_STAFF_OF_DISPATER);
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        messages.history.clear();
        // All three values are written in each row, which undoes what the row before had set.
        you.duration[DURATION_DEATHS_DOOR] = r.deaths_door;
        you.hp = r.hp;
        you.magic_points = r.magic;
        EXPECT_FALSE(evoke());
        EXPECT_TRUE(was_printed("Nothing appears to happen."));
        EXPECT_FALSE(was_printed("You haven't enough magic at the moment.")) << "the checks are quiet";
        EXPECT_EQ(you.hp, r.hp);
        EXPECT_EQ(you.magic_points, r.magic);
        // The call returned false, yet the turn is spent, unlike with an item that has no power.
        EXPECT_TRUE(you.turn_is_over);
    }
}

TEST_F(evoke_artefacts, the_staff_of_dispater_feeds_on_life_and_magic_for_hellfire) {
    wield_artefact(SPWPN_STAFF_OF_DISPATER);
    you.skills[SKILL_EVOCATIONS] = 10;
    const int nutrition = you.nutrition;
    aim_far_east();
    EXPECT_TRUE(evoke());
    EXPECT_TRUE(was_printed("You feel the staff feeding on your energy!"));
    // 5 + random2avg(19, 2) hit points, 2 + random2avg(5, 2) magic points.
    EXPECT_GE(100 - you.hp, 5);
    // random2avg(19, 2) gives at most 18, so the loss stays between 5 and 5 + 18 = 23 of the
    // starting 100.
    EXPECT_LE(100 - you.hp, 23);
    EXPECT_GE(20 - you.magic_points, 2);
    EXPECT_LE(20 - you.magic_points, 6);
    // The bound leaves room for hunger beyond 100.
    EXPECT_LE(you.nutrition, nutrition - 100);
    EXPECT_TRUE(scripted_targets().empty()) << "the hellfire was aimed";
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(evoke_artefacts, the_sceptre_of_asmodeus_mostly_answers_with_a_bolt_or_a_servant) {
    wield_artefact(SPWPN_SCEPTRE_OF_ASMODEUS);
    you.skills[SKILL_EVOCATIONS] = 10;
    int evoked = 0, quiet = 0;
    for (int i = 0; i < 40; ++i) {
        messages.history.clear();
        // A round without a bolt may leave its target unused, so a leftover must go before the
        // next is scripted.
        scripted_targets().clear();
        aim_far_east();
        // Refilled, since forty rounds at 200 or more would eat up the store.
        const int nutrition = you.nutrition = 10000;
        if (evoke()) {
            ++evoked;
            EXPECT_LE(you.nutrition, nutrition - 200);
        } else {
            ++quiet;
            EXPECT_TRUE(was_printed("Nothing appears to happen."));
            EXPECT_EQ(you.nutrition, nutrition);
        }
        EXPECT_TRUE(you.turn_is_over);
    }
    // Nothing comes one time in 21.
    EXPECT_GT(evoked, 30);
    // The two counts add up to 40, so this is the same limit as the one above: at most nine quiet
    // rounds, where about two (40 / 21) are expected.
    EXPECT_LT(quiet, 10);
}

TEST_F(evoke_artefacts, the_staff_of_olgreb_needs_four_magic_points) {
    wield_artefact(SPWPN_STAFF_OF_OLGREB);
    you.skills[SKILL_EVOCATIONS] = 27;
    // One short of the cost, and the refusal must leave it untouched.
    you.magic_points = 3;
    EXPECT_FALSE(evoke());
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
    EXPECT_EQ(you.magic_points, 3);

    you.magic_points = 10;
    const int nutrition = you.nutrition;
    // Skill 27 is never below random2(6), and the venom bolt follows (27 >= random2(10)).
    aim_far_east();
    EXPECT_TRUE(evoke());
    EXPECT_EQ(you.magic_points, 6);
    EXPECT_LE(you.nutrition, nutrition - 50);
    EXPECT_TRUE(scripted_targets().empty()) << "the venom bolt was aimed";
}

TEST_F(evoke_artefacts, the_staff_of_wucad_mu_fills_a_mind_that_has_room) {
    wield_artefact(SPWPN_STAFF_OF_WUCAD_MU);
    you.skills[SKILL_EVOCATIONS] = 27;
    EXPECT_FALSE(evoke());
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
    EXPECT_TRUE(you.turn_is_over);

    // Raised so that the gain isn't cut off by the maximum.
    you.max_magic_points = 100;
    you.magic_points = 10;
    ASSERT_TRUE(evoke_until("Magical energy flows into your mind!", 10, [] {}));
    // 3 + random2(5) + 27 / 3.
    EXPECT_GE(you.magic_points, 10 + 12);
    // 27 / 3 = 9 and random2(5) is 0 to 4, so the gain is 12 to 16. A failed try before the
    // success must cost no magic, or the lower bound would break.
    EXPECT_LE(you.magic_points, 10 + 16);
}

}  // namespace
