#include "monsters/monster_habitat.h"

#include <gtest/gtest.h>

namespace {

constexpr int lava = 61, deep_water = 62, shallow_water = 65, floor_feature = 67, blue_fountain = 200;

struct stand_case {
    int type;
    int feature;
    int flight;
    bool paralysed;
    bool expected;
};

const stand_case stand_cases[] = {
    {0, floor_feature, 0, false, true},
    {0, shallow_water, 0, false, true},
    {0, deep_water, 0, false, false},
    {0, 1, 0, false, false},               // rock
    {0, lava, 1, false, true},             // flying over lava
    {0, deep_water, 2, false, true},       // levitating over water
    {0, deep_water, 1, true, false},       // a paralysed flier falls
    {0, deep_water, 2, true, true},        // levitation holds
    {420, lava, 0, false, true},           // a lava creature at home
    {420, floor_feature, 0, false, false},
    {430, blue_fountain, 0, false, true},  // a water creature
    {430, shallow_water, 0, false, true},
    {434, floor_feature, 0, false, true},  // the water elemental also walks
};

}  // namespace

TEST(monster_habitat, who_may_stand_where) {
    for (const auto& c : stand_cases) {
        SCOPED_TRACE(testing::Message() << c.type << " on " << c.feature << " flight " << c.flight);
        EXPECT_EQ(monster_type_can_stand_on(c.type, c.feature, c.flight, c.paralysed), c.expected);
    }
    EXPECT_FALSE(habitat_ok(floor_feature, shallow_water, true));
    EXPECT_EQ(monster_habitat(423), lava);
    EXPECT_EQ(monster_habitat(435), deep_water);
    EXPECT_EQ(monster_habitat(14), floor_feature);
}

// Lava for types 420 to 423, deep water for 430 to 435, floor for the rest: the types in the
// gap between the two spans, at their ends and beyond the table.
TEST(monster_habitat, each_type_lives_on_the_feature_of_its_span) {
    for (int type = -2; type < 1000; ++type) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const int expected = type >= 420 && type <= 423 ? lava : type >= 430 && type <= 435 ? deep_water : floor_feature;
        EXPECT_EQ(monster_habitat(type), expected);
    }
}

TEST(monster_habitat, liquid_natives_are_at_home_only_in_their_liquid) {
    struct row {
        int type, feature;
        bool expected;
    };
    const row rows[] = {
        {420, lava, true},          {423, lava, true},        {420, deep_water, false},
        {430, deep_water, true},    {435, blue_fountain, true}, {430, shallow_water, false},
        {430, lava, false},         {0, deep_water, false},   {424, lava, false},
        {436, deep_water, false},   {419, lava, false},
    };
    for (const row& r : rows)
        EXPECT_EQ(liquid_native_on(r.type, r.feature), r.expected) << r.type << " on " << r.feature;
}
