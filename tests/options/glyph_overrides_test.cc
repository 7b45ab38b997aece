/*
 * Exercises the readers that turn option text into display overrides for character sets, dungeon
 * features and monsters. They share read_symbol's notation for characters, and they add their
 * results to lists or arrays in an option_values record. A value of 0 stands for nothing given, so
 * the tests look for 0 wherever a part is left out or cannot be read. Text that does not fit the
 * syntax is dropped, leaving the record as it was, except that an unreadable cset symbol is stored
 * as 0.
 */
#include "options/glyph_overrides.h"

#include <gtest/gtest.h>

#include <string>

#include "world/monster_species.h"
#include "names/display_symbol_names.h"

TEST(glyph_overrides, symbols) {
    // A single character stands for itself, so "0" is 48, but two or more digits are a decimal
    // code, so "58" is the colon. That spelling is needed in lists where a colon separates name
    // and symbol. An x before the digits makes them hexadecimal: x41 is 65. For the byte 0xDB, 219
    // - 256 is -37, which widens to 0xFFFFFFDB.
    const struct {
        std::string text;
        unsigned symbol;
    } cases[] = {
        {"#", 35},     {"\\#", 35},   {"\\x41", 65}, {"x41", 65}, {"219", 219}, {"\\", 92},
        {"", 0},       {"abc", 0},    {"x", 'x'},    {"\\\\", 92}, {"0", '0'},  {"58", 58},
        // A single byte above 127 is read as a signed character.
        {"\xDB", 0xFFFFFFDBu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read_symbol(c.text), c.symbol);
    }
}

TEST(glyph_overrides, cset_overrides_by_set) {
    option_values o;
    const int wall = symbol_index_by_name("wall");
    const int floor = symbol_index_by_name("floor");

    add_cset_overrides(o, CSET_ALL, "wall:#");
    for (int cs = 0; cs < NUM_CHAR_SETS; ++cs)
        EXPECT_EQ(o.cset_override[cs][wall], 35u) << cs;

    // x2e is 46, and it must land in set 1 alone. The malformed and unknown items around it must
    // neither stop the list nor disturb the wall symbol set before.
    add_cset_overrides(o, 1, "floor:x2e, wall:#:x, nonsense:5, cloud, :7, ,");
    for (int cs = 0; cs < NUM_CHAR_SETS; ++cs) {
        EXPECT_EQ(o.cset_override[cs][floor], cs == 1 ? 46u : 0u) << cs;
        EXPECT_EQ(o.cset_override[cs][wall], 35u) << cs;
    }
    EXPECT_EQ(o.cset_override[1][symbol_index_by_name("cloud")], 0u);

    add_cset_overrides(o, 2, "wall:58, wall:abc");
    EXPECT_EQ(o.cset_override[2][wall], 0u);  // an unreadable symbol clears it again
    add_cset_overrides(o, 3, "wall:58");
    EXPECT_EQ(o.cset_override[3][wall], 58u);

    clear_cset_overrides(o);
    EXPECT_EQ(o.cset_override[0][wall], 0u);
    EXPECT_EQ(o.cset_override[3][wall], 0u);
}

TEST(glyph_overrides, feature_overrides) {
    option_values o;
    // The seven values are taken by position, and the sixth is left blank to show that a gap gives
    // 0 without shifting the next one. Colours may be words or numbers, so "red" and "4" agree.
    add_feature_override(o, "rock wall {X, Y, red, 4, lightblue, , 15}");
    // "rock wall" is the text of features 1 and 5 and part of feature 9's.
    ASSERT_EQ(o.feature_overrides.size(), 3u);
    EXPECT_EQ(o.feature_overrides[0].feature, 1);
    EXPECT_EQ(o.feature_overrides[1].feature, 5);
    EXPECT_EQ(o.feature_overrides[2].feature, 9);
    const feature_display& d = o.feature_overrides[0].override;
    EXPECT_EQ(d.symbol, 'X');
    EXPECT_EQ(d.magic_symbol, 'Y');
    EXPECT_EQ(d.colour, 4);
    EXPECT_EQ(d.map_colour, 4);
    EXPECT_EQ(d.seen_colour, 9);
    EXPECT_EQ(d.em_colour, 0);
    EXPECT_EQ(d.seen_em_colour, 15);

    o.feature_overrides.clear();
    // Values missing at the end stay 0, just like the blank second one.
    add_feature_override(o, "stone wall {#, , yellow}");
    ASSERT_EQ(o.feature_overrides.size(), 1u);
    EXPECT_EQ(o.feature_overrides[0].feature, 2);
    EXPECT_EQ(o.feature_overrides[0].override.symbol, '#');
    EXPECT_EQ(o.feature_overrides[0].override.magic_symbol, 0);
    EXPECT_EQ(o.feature_overrides[0].override.colour, 14);
    EXPECT_EQ(o.feature_overrides[0].override.map_colour, 0);

    const char* const ignored[] = {
        "stone wall {1,2,3,4,5,6,7,8}",  // eight values
        "stone wall 1,2",                // no braces
        "stone wall } {1",               // "{" after the last "}"
        "stone wall {}",                 // no value
        "no such feature {#}",
        "Stone Wall {#}",                // the pattern is case-sensitive
    };
    for (const char* text : ignored) {
        SCOPED_TRACE(text);
        option_values fresh;
        // A new record for each text keeps one wrongly accepted line from failing the cases after
        // it.
        add_feature_override(fresh, text);
        EXPECT_TRUE(fresh.feature_overrides.empty());
    }
    clear_feature_overrides(o);
    EXPECT_TRUE(o.feature_overrides.empty());
}

TEST(glyph_overrides, monster_glyph_words) {
    // Each word is tried as a glyph or a colour, and a later glyph replaces an earlier one: "x41
    // red O" ends with O, not A. A lone "3" is the character, not colour 3, and "_" writes a
    // blank, which could not stand as a word. The type stays MONS_PROGRAM_BUG because the text
    // names no monster.
    const struct {
        const char* text;
        unsigned glyph;
        unsigned colour;
    } cases[] = {
        {"lightred", 0, 12}, {"O", 'O', 0},     {"_ blue", ' ', 1}, {"x41 red O", 'O', 4},
        {"abc", 0, 0},       {"3", '3', 0},     {"fire", 0, 32},    {"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const mon_glyph_override m = parse_mon_glyph(c.text);
        EXPECT_EQ(m.type, MONS_PROGRAM_BUG);
        EXPECT_EQ(m.glyph, c.glyph);
        EXPECT_EQ(m.colour, c.colour);
    }
}

TEST(glyph_overrides, monster_glyph_by_glyph_and_by_name) {
    option_values o;
    add_mon_glyph(o, "o : lightred");
    int orc_glyph_types = 0;
    // The expected count comes from the monster table itself, so adding a monster with this glyph
    // does not break the test. Invalid types are filtered out before their record is looked at.
    for (int type = 0; type < NUM_MONSTERS; ++type)
        if (!invalid_monster_type(type) && monster_record(type)->glyph == 'o')
            ++orc_glyph_types;
    ASSERT_EQ(static_cast<int>(o.mon_glyph_overrides.size()), orc_glyph_types);
    int last = -1;
    for (const mon_glyph_override& m : o.mon_glyph_overrides) {
        EXPECT_GT(m.type, last);  // in type order
        last = m.type;
        EXPECT_EQ(monster_record(m.type)->glyph, 'o');
        EXPECT_EQ(m.glyph, 0u);
        EXPECT_EQ(m.colour, 12u);
    }
    EXPECT_EQ(o.mon_glyph_overrides.front().type, MONS_ORC);

    o.mon_glyph_overrides.clear();
    // A single character before the colon selects by glyph, while a longer text selects by name,
    // so this adds one entry instead of one for each 'o'.
    add_mon_glyph(o, "orc : O");
    ASSERT_EQ(o.mon_glyph_overrides.size(), 1u);
    EXPECT_EQ(o.mon_glyph_overrides[0].type, MONS_ORC);
    EXPECT_EQ(o.mon_glyph_overrides[0].glyph, static_cast<unsigned>('O'));

    // The fallback record ("program bug", glyph B) is never overridden.
    o.mon_glyph_overrides.clear();
    add_mon_glyph(o, "program bug : red");
    EXPECT_TRUE(o.mon_glyph_overrides.empty());

    // In turn: an unreadable glyph, no colon, two colons, no name, and a name no monster has.
    for (const char* ignored : {"orc : abc", "orc", "orc : red : blue", ": red", "nobody : red"}) {
        SCOPED_TRACE(ignored);
        add_mon_glyph(o, ignored);
        EXPECT_TRUE(o.mon_glyph_overrides.empty());
    }

    add_mon_glyph_entry(o, 29, mon_glyph_override(MONS_PROGRAM_BUG, 'W', 3));
    ASSERT_EQ(o.mon_glyph_overrides.size(), 1u);
    // The type passed in replaces the placeholder type carried by the override.
    EXPECT_EQ(o.mon_glyph_overrides[0].type, 29);
}
