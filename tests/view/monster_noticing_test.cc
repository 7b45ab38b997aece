/*
 * Checks how a monster comes to notice the player, stage by stage. Terrain and clouds are placed
 * on the level, the traced lines are compared with them, and hand-made lines are then fed to the
 * perception formula. The last case sets the player's stealth against that perception in the full
 * roll. Level, player and stealth are shared globals, so a change made early in a case still holds
 * for its later checks.
 */
#include "view/monster_noticing.h"

#include <gtest/gtest.h>

#include "../support/view_level.h"
#include "world/level_state.h"
#include "game/turn_stealth.h"
#include "monsters/monster_enchantments.h"
#include "world/player.h"

namespace {

using monster_noticing = view_level;

// The bonus grows with the second argument and is cut to a whole number: with 4 and kind 0, 15
// gives 8 but 12 gives 6. A failed condition can cost points, as the -2 and -3 rows show, and
// kinds 3 and -1 earn nothing.
TEST(stealth_bonus, cover_background_and_stillness_by_skill) {
    const struct {
        int k, a, kind;
        bool condition;
        int bonus;
    } rows[] = {
        {4, 15, 0, true, 8},   {4, 12, 0, true, 6},   {4, 15, 0, false, 0}, {5, 15, 0, false, -2},
        {3, 15, 0, true, 0},   {6, 15, 1, true, 12},  {7, 15, 1, true, 21}, {7, 15, 1, false, -3},
        {8, 12, 2, true, 8},   {9, 15, 2, true, 14},  {9, 15, 3, true, 0},  {9, 15, -1, true, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.k << " " << row.a << " " << row.kind << " " << row.condition);
        EXPECT_EQ(stealth_bonus(row.k, row.a, row.kind, row.condition), row.bonus);
    }
}

TEST_F(monster_noticing, the_lines_see_smoke_cover_and_what_lies_behind) {
    const hex_pos p = player_pos();
    monsters& orc = make(0, MONS_ORC, (p + hex_dir_east * 4).cell, BEH_SEEK);
    noticing_lines open = trace_noticing_lines(orc);
    EXPECT_TRUE(open.line_one);
    EXPECT_EQ(open.background, 6);
    EXPECT_FALSE(open.smoke || open.wall_between || open.cover);

    set_feature(p - hex_dir_east * 3, feat_rock);
    EXPECT_EQ(trace_noticing_lines(orc).background, 3);
    set_feature(p - hex_dir_east, feat_rock);
    // The rock three cells back is still there, so a result of 1 shows that the nearest one
    // counts.
    EXPECT_EQ(trace_noticing_lines(orc).background, 1);

    // Smoke between them; then a wall next to the player gives cover.
    current_level.cloud_table[0] = cloud_record{(p + hex_dir_east * 2).cell.x, (p + hex_dir_east * 2).cell.y,
                                                CLOUD_BLACK_SMOKE, 50, 2};
    current_level.cloud_count = 1;
    // The grid holds an index into the cloud table, so this 0 points the cell at the record filled
    // in above.
    current_level.cloud_grid((p + hex_dir_east * 2).cell) = 0;
    EXPECT_TRUE(trace_noticing_lines(orc).smoke);
    set_feature(p + hex_dir_east, feat_rock);
    const noticing_lines walled = trace_noticing_lines(orc);
    EXPECT_TRUE(walled.wall_between);
    EXPECT_TRUE(walled.cover);
}

TEST_F(monster_noticing, distance_counts_up_to_nine) {
    const hex_pos p = player_pos();
    monsters& near = make(0, MONS_ORC, (p + hex_dir_east * 9).cell, BEH_SEEK);
    monsters& far = make(1, MONS_ORC, (p + hex_dir_east * 12).cell, BEH_SEEK);
    // With equal hit dice, only the distance differs between the two orcs.
    far.hit_dice = near.hit_dice;
    noticing_lines lines;
    lines.line_one = true;
    lines.background = 2;
    EXPECT_EQ(monster_perception(near, 10, lines), monster_perception(far, 10, lines));
    // p = (4 * intelligence + hit dice + 10) * (20 - 9) / 15, nothing else applying.
    const int base = 4 * monster_type_intelligence(MONS_ORC) + near.hit_dice + 10;
    EXPECT_EQ(monster_perception(near, 10, lines), base * 11 / 15);
    // Division truncates at each step, so the order matters. With a base of 31, 341 / 15 gives 22
    // and doubling gives 44, where a single division at the end would give 45.
    EXPECT_EQ(monster_perception(near, 20, lines), base * 11 / 15 * 20 / 10);
    lines.line_one = false;
    EXPECT_EQ(monster_perception(near, 10, lines), base * 11 / 15 / 5);
}

TEST_F(monster_noticing, sleep_berserk_and_the_roll) {
    monsters& orc = make(0, MONS_ORC, (player_pos() + hex_dir_east * 3).cell, BEH_SEEK);
    you.duration[DURATION_BERSERK] = 5;
    EXPECT_TRUE(monster_notices_player(orc, 10, true));
    // Sleep outranks berserk: the same call that succeeded a moment ago must now fail.
    orc.enchantments[ench_sleep] = monster_enchantment(ench_sleep, 1, ench_source_other, 10);
    EXPECT_FALSE(monster_notices_player(orc, 10, true));
    orc.enchantments.clear();
    you.duration[DURATION_BERSERK] = 0;
    // A stealth far above any perception is rarely beaten; no stealth always is.
    current_stealth = 0;
    EXPECT_TRUE(monster_notices_player(orc, 10, true));
    current_stealth = 100000;
    int noticed = 0;
    for (int i = 0; i < 50; ++i)
        noticed += monster_notices_player(orc, 10, true);
    // The roll is random, so up to four successes in fifty are tolerated.
    EXPECT_LT(noticed, 5);
}

}  // namespace
