/*
 * Checks the feature name table in both directions, first on chosen rows and then on each feature
 * that has a name.
 */
#include "names/feature_names.h"

#include <gtest/gtest.h>

TEST(feature_names, names_and_numbers_agree) {
    const std::pair<int, const char*> rows[] = {
        {0, "unseen"}, {1, "rock_wall"}, {9, "permarock_wall"}, {21, "silver_statue"},
        {61, "lava"}, {62, "deep_water"}, {65, "shallow_water"}, {67, "floor"},
        {78, "undiscovered_trap"}, {85, "rock_stairs_down"}, {98, "stone_arch"},
        {101, "transit_pandemonium"}, {106, "builder_special_floor"}, {117, "enter_vav"},
        {123, "enter_shoals"}, {137, "return_from_vav"}, {146, "return_reserved_4"},
        {161, "exit_portal_vault"}, {183, "altar_yredelemnul"}, {193, "altar_beogh"},
        {200, "blue_fountain"}, {210, "permadry_fountain"}};
    for (const auto& [number, name] : rows) {
        SCOPED_TRACE(name);
        EXPECT_STREQ(feature_name_of(number), name);
        // Zero is also the answer for a name that is not found, so looking up "unseen" would prove
        // nothing.
        if (number != 0) {
            EXPECT_EQ(feature_number_of(name), number);
        }
    }
    // A number inside the table without a name gives an empty string, while one outside it gives a
    // null pointer. Callers that read the text must keep to the range, as the loop below does.
    EXPECT_STREQ(feature_name_of(10), "");
    EXPECT_EQ(feature_name_of(211), nullptr);
    EXPECT_EQ(feature_name_of(-1), nullptr);
    // Names must match exactly: a capital or a trailing space is enough to miss.
    EXPECT_EQ(feature_number_of(""), 0);
    EXPECT_EQ(feature_number_of("Floor"), 0);
    EXPECT_EQ(feature_number_of("floor "), 0);
    // Every named feature is found under its own number.
    for (int f = 1; f < NUM_FEATURES; ++f)
        if (*feature_name_of(f)) {
            EXPECT_EQ(feature_number_of(feature_name_of(f)), f) << f;
        }
}
