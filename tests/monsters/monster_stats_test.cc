#include "monsters/monster_stats.h"

#include <gtest/gtest.h>

#include "../support/monster_level.h"
#include "monsters/monster_spell_sets.h"
#include "options/option_values.h"
#include "world/monster_species.h"

namespace {

class monster_stats : public monster_level {};

}  // namespace

TEST_F(monster_stats, hit_points_roll_within_the_record) {
    int lowest = 1000, highest = 0;
    for (int i = 0; i < 300; ++i) {
        const monsters& ant = make(0, MONS_GIANT_ANT);
        lowest = std::min(lowest, ant.hit_points);
        highest = std::max(highest, ant.hit_points);
        ASSERT_EQ(ant.hit_points, ant.max_hit_points);
        ASSERT_EQ(ant.energy, 70);
        ASSERT_EQ(ant.speed, 12);
        ASSERT_EQ(make(1, MONS_JESSICA).hit_points, 10);
    }
    EXPECT_GE(lowest, 9);
    EXPECT_LE(highest, 24);
    EXPECT_LT(lowest, 14);
    EXPECT_GT(highest, 19);
    EXPECT_EQ(roll_hit_points(0, 5, 5), 0);
}

TEST_F(monster_stats, extra_values_by_type) {
    bool every_head_count[9] = {};
    for (int i = 0; i < 200; ++i) {
        const int heads = make(0, MONS_HYDRA).number;
        ASSERT_GE(heads, 4);
        ASSERT_LE(heads, 8);
        every_head_count[heads] = true;
        const int colour = make(1, MONS_DRACONIAN_SCORCHER).number;
        ASSERT_GE(colour, 313);
        ASSERT_LE(colour, 320);
        ASSERT_NE(colour, 319);  // never white
    }
    for (int heads = 4; heads <= 8; ++heads)
        EXPECT_TRUE(every_head_count[heads]) << heads;

    const monsters& l = make(2, MONS_LICH);
    EXPECT_EQ(l.number, 20);  // the record's spell set
    // The spells of one of the four lich sets, 20 to 23.
    bool from_a_lich_set = false;
    for (const monster_spell_set& row : monster_spell_sets)
        if (row.number >= 20 && row.number <= 23 &&
            std::equal(std::begin(row.spells), std::end(row.spells), l.spells.begin()))
            from_a_lich_set = true;
    EXPECT_TRUE(from_a_lich_set);
    EXPECT_EQ(make(3, MONS_ORC, coord_def(60, 55), 7).number, 7);  // a chosen number stays
}

TEST_F(monster_stats, colour_follows_the_display_overrides) {
    current_options.mon_glyph_overrides.clear();
    current_options.mon_glyph_overrides.emplace_back(MONS_ORC, 0, 9);
    init_monster_glyphs();
    EXPECT_EQ(make(0, MONS_ORC).colour, 9);
    current_options.mon_glyph_overrides.clear();
    init_monster_glyphs();
    EXPECT_EQ(make(0, MONS_ORC).colour, 12);
}

TEST_F(monster_stats, kill_values) {
    EXPECT_EQ(monster_kill_value(make(0, MONS_FUNGUS)), 0);
    monsters& statue = make(1, MONS_ICE_STATUE);
    EXPECT_EQ(monster_kill_value(statue), 15 * statue.hit_dice);

    // An orc of 1 hit die and 6 hit points: 1 x 1 x 22 / 10 = 2, +30% for its item use, speed 10.
    monsters& o = make(2, MONS_ORC);
    o.hit_dice = 1;
    o.max_hit_points = 6;
    EXPECT_EQ(monster_kill_value(o), 2);

    // A zombie counts by its hit dice alone: (4 x 2 + 16) x 2 x 2 / 10 = 9; speed 5 scales it
    // to 4, and a slow mindless monster is halved to 2; exp modifier 6 gives 1.
    monsters& z = make(3, MONS_SMALL_ZOMBIE, coord_def(60, 55), MONS_ORC);
    z.hit_dice = 2;
    EXPECT_EQ(monster_kill_value(z), 1);

    monsters& d = make(4, MONS_DRAGON, coord_def(61, 55));
    d.hit_dice = 12;
    d.max_hit_points = 80;
    // 144 x 96 / 10 = 1382; bites 46 >= 31 halved at speed 10: +23%; 1699; x 12 / 10 = 2038.
    EXPECT_EQ(monster_kill_value(d), monster_kill_value_capped(2038));
}

TEST(monster_kill_value_caps, soften_large_values) {
    const std::pair<int, int> cases[] = {{99, 99}, {100, 100}, {200, 175}, {2000, 1262}, {0, 1}, {1000000, 15000}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(monster_kill_value_capped(value), expected) << value;
}
