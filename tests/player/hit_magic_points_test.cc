/*
 * Checks how maximum hit points and magic points are worked out and how the player's current
 * values follow them. The first two tests give plain input structs to the calculations, so each
 * modifier can be seen alone. The fixture tests then change the shared player through healing,
 * rot, spending and worn items. Modifiers are stored around a neutral 5000.
 */
#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "player/hit_points.h"
#include "player/magic_points.h"
#include "player/transformation_type.h"
#include "player_fixture.h"

namespace {

TEST(max_hit_points, modifiers_fighting_rage_forms_and_mutations) {
    // Each case changes one shared base: 20 from the modifier plus 10 from fighting make 30.
    const auto with = [](auto change) {
        hit_point_inputs in;
        in.second_modifier = 5000 + 20;
        in.experience_level = 10;
        in.fighting = 5;  // + 10
        change(in);
        return in;
    };
    const struct {
        const char* what;
        hit_point_inputs in;
        bool skip_temporary;
        int max;
    } cases[] = {
        {"plain", with([](hit_point_inputs&) {}), false, 30},
        {"rot", with([](hit_point_inputs& in) { in.rot_modifier = 4990; }), false, 20},
        {"berserk", with([](hit_point_inputs& in) { in.berserk = true; }), false, 45},
        {"berserk skipped", with([](hit_point_inputs& in) { in.berserk = true; }), true, 30},
        {"statue", with([](hit_point_inputs& in) { in.transformation = TRAN_STATUE; }), false, 45},
        {"ice", with([](hit_point_inputs& in) { in.transformation = TRAN_ICE_BEAST; }), false, 36},
        {"dragon", with([](hit_point_inputs& in) { in.transformation = TRAN_DRAGON; }), false, 48},
        {"frail 3", with([](hit_point_inputs& in) { in.frail = 3; }), false, 21},
        {"robust 3 frail 3", with([](hit_point_inputs& in) { in.robust = in.frail = 3; }), false, 30},
    };
    // Berserk and statue multiply the 30 by 1.5, ice by 1.2 and dragon by 1.6. Three frail levels
    // take off 30 percent, which three robust levels cancel.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(max_hit_points_for(c.in, c.skip_temporary), c.max);
    }
}

TEST(max_magic_points, diminishing_returns_caps_and_item_bonus) {
    const auto magic = [](int inner, int outer, int bonus, bool skip = false) {
        magic_point_inputs in;
        in.inner_modifier = 5000 + inner;
        in.outer_modifier = 5000 + outer;
        in.item_bonus = bonus;
        return max_magic_points_for(in, skip);
    };
    EXPECT_EQ(magic(10, 0, 0), 10);
    EXPECT_EQ(magic(28, 0, 0), 23);   // 18 + 10 / 2
    // In whole numbers: 18 + 182 / 2 = 109, 27 + 82 / 2 = 68, 36 + 32 / 2 = 52, 45 + 7 / 2 = 48.
    EXPECT_EQ(magic(200, 0, 0), 48);  // halved past 18, 27, 36 and 45
    // The outer modifier is added after the halving, and 48 + 20 is cut to 50.
    EXPECT_EQ(magic(200, 20, 0), 50);
    // The cap of 50 comes before the item bonus: 48 + 3 becomes 50, plus 11 is 61, and the part
    // above 50 is halved to 5.
    EXPECT_EQ(magic(200, 3, 11), 55) << "61 before the last step";
    EXPECT_EQ(magic(200, 3, 11, true), 50);
    EXPECT_EQ(magic(-20, 0, 0), 0);
    magic_point_inputs in;
    in.experience_level = 12;
    in.spellcasting = 3;  // 9
    in.invocations = 6;   // 12
    // The larger skill share counts, not the sum of 21.
    EXPECT_EQ(max_magic_points_for(in, false), 12);
}

using hit_and_magic = player_fixture;

TEST_F(hit_and_magic, changes_keep_within_the_maximum_and_set_the_redraw_flags) {
    set_hit_points(30, true);
    EXPECT_EQ(you.hp_max, 30);
    EXPECT_EQ(you.hp, 30);
    EXPECT_EQ(you.base_hp2, 5030);
    EXPECT_TRUE(you.redraw_hit_points);
    you.hp = 10;
    you.redraw_hit_points = false;
    // Healing nothing must neither raise the maximum nor ask for a redraw.
    heal_player(0, true);
    EXPECT_EQ(you.hp, 10);
    EXPECT_FALSE(you.redraw_hit_points);
    heal_player(50);
    EXPECT_EQ(you.hp, 30);
    // At full health, the true flag lets the surplus raise the maximum.
    heal_player(5, true);
    EXPECT_EQ(you.hp_max, 35);
    EXPECT_EQ(you.hp, 35);
    reduce_max_hit_points(10);
    EXPECT_EQ(you.hp_max, 25);
    EXPECT_EQ(you.hp, 25);

    // Rot is kept in base_hp, apart from base_hp2, so it can be undone later; only the 3 lost
    // points come back.
    rot_max_hit_points(3);
    EXPECT_EQ(you.base_hp, 4997);
    EXPECT_EQ(you.hp_max, 22);
    restore_rotted_hit_points(10);
    EXPECT_EQ(you.base_hp, 5000) << "never above neutral";
    EXPECT_EQ(you.hp_max, 25);
}

TEST_F(hit_and_magic, magic_is_gained_spent_and_warned_about) {
    set_magic_points(16, true);
    EXPECT_EQ(you.max_magic_points, 16);
    EXPECT_EQ(you.base_magic_points, 5016);
    gain_magic_points(-3);
    EXPECT_EQ(you.magic_points, 16);
    spend_magic_points(30);
    EXPECT_EQ(you.magic_points, 0);
    EXPECT_TRUE(printed().empty()) << "no warning while mp_warning is 0";

    // A quarter of 16 is 4, and the warning needs less than that, so it appears at 3.
    current_options.magic_point_warning = 25;
    gain_magic_points(5);
    spend_magic_points(1);
    EXPECT_TRUE(printed().empty()) << "4 of 16 is not below a quarter";
    spend_magic_points(1);
    ASSERT_EQ(printed().size(), 1u);
    EXPECT_EQ(printed()[0], "* * * LOW MAGIC WARNING * * *");
    EXPECT_EQ(last_channel(), MSGCH_DANGER);

    gain_magic_points(100);
    EXPECT_EQ(you.magic_points, 16);
    lower_magic_capacity(5);
    EXPECT_EQ(you.max_magic_points, 11);
    EXPECT_EQ(you.magic_points, 11);
}

TEST_F(hit_and_magic, a_staff_of_power_and_rings_of_magical_power_add_magic) {
    you.inventory[0].item_class = ICLASS_STAFF;
    you.inventory[0].kind = STAFF_POWER;
    you.inventory[0].quantity = 1;
    you.equipment[EQ_WEAPON] = 0;
    you.inventory[1].item_class = ICLASS_JEWELLERY;
    you.inventory[1].kind = RING_MAGICAL_POWER;
    you.inventory[1].quantity = 1;
    you.equipment[EQ_RIGHT_RING] = 1;
    // Equipment slots hold pack indices. All 22 points come from the two items, as the 0 without
    // item bonuses shows.
    EXPECT_EQ(recalc_max_magic_points(), 22);
    EXPECT_EQ(recalc_max_magic_points(true), 0);
}

}  // namespace
