/*
 * Checks two independent questions about a feature number, whether it is a stair or gate and
 * whether it leads off the level.
 */
#include "world/stair_features.h"

#include <gtest/gtest.h>

TEST(stair_features, stairs_gates_and_level_changers) {
    // Feature, is a staircase or gate, leads to another level.
    const struct { int feature; bool stair; bool changes; } cases[] = {
        {70, false, false}, {71, true, true},   {81, false, true},  {82, true, true},
        {89, true, true},   {90, false, false}, {92, true, true},   {95, true, true},
        {96, false, true},  {97, false, false}, {99, false, true},  {101, false, true},
        {102, false, false}, {110, true, true}, {123, true, true},  {124, false, false},
        {130, true, true},  {143, true, true},  {144, false, false}, {67, false, false},
    };
    // Neighbouring rows pin the range edges: 123 is a stair, 124 is not. Features such as 81
    // change level without being stairs.
    for (const auto& c : cases) {
        EXPECT_EQ(feature_is_stair(c.feature), c.stair) << c.feature;
        EXPECT_EQ(feature_changes_level(c.feature), c.changes) << c.feature;
    }
}
