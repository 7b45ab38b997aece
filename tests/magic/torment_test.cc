/*
 * Checks how much torment takes from the player, when it does nothing but print a message, and
 * which creatures it reaches. The loss is first tested as a plain calculation, then on the
 * player's own cell, and finally over an area with a living, an undead and a distant monster.
 */
#include "magic/torment.h"

#include <gtest/gtest.h>

#include "../support/printed_messages.h"
#include "../support/view_level.h"
#include "names/mutation_type.h"
#include "view/view_drawing.h"
#include "world/monster_type_ids.h"

namespace {

class torment_effects : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        // With these prompts off, the printed messages need no key press to go on.
        current_options.show_more_prompts = false;
        draw_view_window(false, false);
    }
};

TEST_F(torment_effects, the_player_loses_a_share_of_the_hit_points_never_the_last) {
    struct row {
        int hp, resistance, loss;
    };
    // The rows fit hp * (50 - 5 * resistance) / 100 - 1, rounded down and never below zero. For 40
    // hit points and resistance 1 that is 40 * 45 / 100 - 1 = 17, and for 3 hit points it is 1 - 1
    // = 0.
    const row rows[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {40, 0, 19}, {41, 0, 19}, {40, 1, 17}, {40, 3, 13},
                        {100, 0, 49}, {0, 0, 0}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.hp * 10 + r.resistance);
        EXPECT_EQ(player_torment_damage(r.hp, r.resistance), r.loss);
    }
}

TEST_F(torment_effects, the_player_at_one_hit_point_or_immune_feels_only_a_surge) {
    you.hp = you.hp_max = 1;
    EXPECT_EQ(torment_square(you.grid_pos.x, you.grid_pos.y, 0, torment_by_scroll), 1);
    EXPECT_TRUE(only_message_is("You feel a surge of unholy energy."));
    EXPECT_EQ(you.hp, 1);

    // only_message_is looks at the whole history, so the first surge has to be removed before the
    // second is checked.
    messages.history.clear();
    you.hp = you.hp_max = 40;
    you.mutation[MUT_TORMENT_IMMUNITY] = 1;
    EXPECT_EQ(torment_square(you.grid_pos.x, you.grid_pos.y, 0, 5), 1);
    EXPECT_TRUE(only_message_is("You feel a surge of unholy energy."));
    EXPECT_EQ(you.hp, 40);
}

TEST_F(torment_effects, torment_hurts_the_player_and_the_living_but_not_the_undead) {
    you.hp = you.hp_max = 40;
    monsters& goblin = make(1, MONS_GOBLIN, coord_def(58, 55));
    goblin.hit_points = 15;
    monsters& wraith = make(2, MONS_WRAITH, coord_def(55, 58));
    const int wraith_hp = wraith.hit_points;
    monsters& far_rat = make(3, MONS_RAT, coord_def(55, 70));
    const int rat_hp = far_rat.hit_points;
    // The result counts those affected, here the player and the goblin. The wraith and the rat
    // fifteen rows away add nothing.
    EXPECT_EQ(torment(torment_by_spell, you.grid_pos.x, you.grid_pos.y), 2);
    // 40 hit points lose 19, as in the table above.
    EXPECT_EQ(you.hp, 21);
    EXPECT_EQ(goblin.hit_points, 8);
    EXPECT_EQ(wraith.hit_points, wraith_hp);
    EXPECT_EQ(far_rat.hit_points, rat_hp);
    EXPECT_TRUE(was_printed("Your body is wracked with pain!"));
    EXPECT_TRUE(was_printed("The goblin convulses!"));
}

}  // namespace
