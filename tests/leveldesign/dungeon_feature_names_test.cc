/*
 * Checks that feature names and numbers convert both ways, and what unknown ones give.
 */
#include "leveldesign/dungeon_feature_names.h"

#include <gtest/gtest.h>

namespace {

TEST(dungeon_feature_names, names_and_numbers_agree) {
    int named = 0;
    for (int feature = 0; feature < num_dungeon_features; ++feature) {
        const std::string name = feature_name_of(feature);
        // Some numbers may have no name and are skipped; the count checked after the loop keeps
        // the test from passing when nothing was compared.
        if (name.empty())
            continue;
        ++named;
        SCOPED_TRACE(name);
        EXPECT_EQ(feature_number_of(name), feature);
    }
    EXPECT_GT(named, 100);
    const struct {
        int feature;
        const char* name;
    } known[] = {{0, "unseen"}, {1, "rock_wall"}, {67, "floor"}, {78, "undiscovered_trap"},
                 {80, "enter_shop"}, {200, "blue_fountain"}, {210, "permadry_fountain"}};
    for (const auto& k : known)
        EXPECT_EQ(feature_name_of(k.feature), k.name);
    EXPECT_EQ(feature_name_of(211), "");
    EXPECT_EQ(feature_name_of(-1), "");
    // Names are matched with their case. An unknown name gives 0, which is also the number of
    // \"unseen\", so the result alone cannot tell the two apart.
    EXPECT_EQ(feature_number_of("Floor"), 0);
    EXPECT_EQ(feature_number_of(""), 0);
}

}  // namespace
