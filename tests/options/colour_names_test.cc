/*
 * Checks that colour and channel words turn into numbers and back. The word tables hold the
 * expected numbers, partly through their order, and the tests loop over them in both directions.
 * The directions are not symmetric: element words read as colours from 32 up, but those numbers
 * print as "lightgrey". No state is shared between the tests.
 */
#include "options/colour_names.h"

#include <gtest/gtest.h>

namespace {

struct colour_case {
    const char* text;
    int colour;
};

const colour_case named_colours[] = {
    {"black", 0},        {"blue", 1},       {"green", 2},       {"cyan", 3},
    {"red", 4},          {"magenta", 5},    {"brown", 6},       {"lightgrey", 7},
    {"darkgrey", 8},     {"lightblue", 9},  {"lightgreen", 10}, {"lightcyan", 11},
    {"lightred", 12},    {"lightmagenta", 13}, {"yellow", 14},  {"white", 15},
};

// The order is part of the expectation: word i must read as colour 32 + i, so "fire" is 32 and
// "random", the 34th word, is 65. The loop runs to num_element_colours, so a new element needs its
// word here too, or the loop reads past the end.
const char* const element_words[] = {
    "fire",  "ice",   "earth",   "electricity", "air",   "poison",  "water",   "magic",  "mutagenic",
    "warp",  "enchant", "heal",  "holy",        "dark",  "death",   "necro",   "unholy", "vehumet",
    "beogh", "crystal", "blood", "smoke",       "slime", "jewel",   "elven",   "dwarven", "orcish",
    "gila",  "floor", "rock",    "stone",       "mist",  "shimmer_blue", "random",
};

// The position is the channel number, from 0 for "plain" to 25 for "tutorial".
const char* const channel_keywords[] = {
    "plain",   "prompt",  "god",       "pray",      "duration",       "danger",        "warning",
    "food",    "recovery", "sound",    "talk",      "talk_visual",    "intrinsic_gain", "mutation",
    "monster_spell", "monster_enchant", "monster_damage", "monster_target", "rotten_meat",
    "equipment", "floor", "multiturn", "examine",   "examine_filter", "diagnostic",    "tutorial",
};

}  // namespace

TEST(colour_names, console_colours_convert_both_ways) {
    for (const colour_case& c : named_colours) {
        SCOPED_TRACE(c.text);
        // The default of -1 is no colour, so a word that is not found cannot pass for a match.
        EXPECT_EQ(str_to_colour(c.text, -1, false), c.colour);
        EXPECT_STREQ(colour_to_str(c.colour), c.text);
    }
    EXPECT_EQ(str_to_colour("lightgray"), 7);
    EXPECT_EQ(str_to_colour("darkgray"), 8);
}

TEST(colour_names, element_colours_follow_the_console_colours) {
    for (int i = 0; i < num_element_colours; ++i) {
        SCOPED_TRACE(element_words[i]);
        EXPECT_EQ(str_to_colour(element_words[i], -1, false), 32 + i);
        // Only console colours have names of their own.
        EXPECT_STREQ(colour_to_str(32 + i), "lightgrey");
    }
}

TEST(colour_names, matching_is_case_sensitive_and_numbers_are_console_colours_only) {
    // "White" falls back to 3 instead of reading as 15 because case counts. Numbers are read from
    // their leading digits, so "12abc" is 12, but 16 and the overlong number lie outside 0 to 15
    // and give the default.
    const struct {
        const char* text;
        int default_colour;
        bool numbers;
        int expected;
    } cases[] = {
        {"LightGrey", -1, true, -1}, {"White", 3, true, 3}, {"0", -1, true, 0},
        {"15", -1, true, 15},        {"16", -1, true, -1},  {"-1", -1, true, -1},
        {"abc", 9, true, 9},         {"12abc", -1, true, 12}, {" 7", -1, true, 7},
        {"3", -1, false, -1},        {"", -1, true, -1},    {"99999999999999999999", -1, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(str_to_colour(c.text, c.default_colour, c.numbers), c.expected);
    }
}

TEST(colour_names, colour_to_str_reads_the_low_byte) {
    // 0x104 keeps 4 in its low byte, which is red; -1 keeps 255, which has no name.
    EXPECT_STREQ(colour_to_str(0x104), "red");
    EXPECT_STREQ(colour_to_str(40), "lightgrey");
    EXPECT_STREQ(colour_to_str(-1), "lightgrey");
}

TEST(colour_names, channels_convert_both_ways) {
    for (int ch = 0; ch < 26; ++ch) {
        SCOPED_TRACE(channel_keywords[ch]);
        EXPECT_EQ(str_to_channel(channel_keywords[ch]), ch);
        EXPECT_EQ(channel_to_str(ch), channel_keywords[ch]);
    }
    EXPECT_EQ(str_to_channel("Plain"), -1);
    EXPECT_EQ(str_to_channel("any"), -1);
    EXPECT_EQ(channel_to_str(26), "");
    EXPECT_EQ(channel_to_str(-1), "");
}
