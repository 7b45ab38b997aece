/*
 * Loads a character set, builds the global feature display table from it and the current options,
 * and compares rows of the table with expected symbols and colours. Later tests go on from the
 * table to what is drawn: the glyph and colour of a cell, the final attribute once a brand is
 * applied, and the colour of a monster with its brand bits. Options, table, level and player are
 * all globals, so each test changes them freely and the fixture puts them back.
 */
#include "names/feature_display.h"

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "options/option_values.h"
#include "world/player.h"
#include "travel/dungeon_overview.h"
#include "describe/glyph_colours.h"
#include "describe/glyphs.h"

namespace {

// Puts back the options, the display tables and what of the level and the player a test set.
class display_table : public testing::Test {
protected:
    // Runs after a failed assertion too, so a test that stops early does not leave its options or
    // level colours to the next one. The options go back first, because the display table depends
    // on them.
    void TearDown() override {
        current_options = option_values();
        reset_feature_display();
        current_level.colour_grid.init(0);
        current_level.item_grid.init(0);
        current_level.rock_colour = 0;
        you.depth = 0;
        you.branch = 0;
        you.level_type = 0;
        reset_dungeon_overview();
    }
    // The order matters: the table takes its symbols from the set loaded last, so an override or a
    // new set shows in it only after both steps.
    void build(int char_set) {
        load_charset_symbols(char_set);
        build_feature_display_table();
    }
};

// One feature under one character set. The magic symbol is the one display_object_glyph gives when
// its last argument is true.
struct symbol_case {
    int char_set;
    int index;
    int symbol;
    int magic;
};

// The same index differs by set: 1 is 0xB1 with magic symbol 0xB0 under CSET_IBM, but '#' and '*'
// under CSET_ASCII. A symbol of 0 means the table holds none, and 274 shows that a magic symbol
// can exist without a normal one.
const symbol_case symbol_cases[] = {
    {CSET_IBM, 1, 0xB1, 0xB0},     {CSET_IBM, 67, 0xF9, 0xFA},     {CSET_ASCII, 1, '#', '*'},
    {CSET_ASCII, 67, '.', ','},    {CSET_DEC, 78, 0xFE, ':'},      {CSET_UNICODE, 9, 0x2592, 0x2591},
    {CSET_UNICODE, 3, 0x25FC, 0x25FC}, {CSET_ASCII, 267, ':', ':'}, {CSET_IBM, 267, '+', '+'},
    {CSET_ASCII, 269, '|', '|'},   {CSET_DEC, 269, '\\', '\\'},    {CSET_DEC, 257, 0xAB, 0xAB},
    {CSET_ASCII, 274, 0, '~'},     {CSET_DEC, 274, 0, 0xA8},       {CSET_ASCII, 280, '#', '#'},
    {CSET_ASCII, 22, 0, 0},        {CSET_ASCII, 204, 0, 0},        {CSET_ASCII, 209, 0, 0},
    {CSET_ASCII, 262, 0, 0},       {CSET_ASCII, 268, 0, 0},        {CSET_IBM, 185, 0xDC, 0xDC},
    {CSET_IBM, 160, 0xEF, 0xEF},   {CSET_UNICODE, 62, 0x2248, 0x2248}, {CSET_IBM, 202, 0xF4, 0xF4},
    {CSET_ASCII, 273, '"', '"'},   {CSET_ASCII, 130, '<', '<'},    {CSET_ASCII, 123, '>', '>'},
};

TEST_F(display_table, every_character_set_gives_its_symbols) {
    for (const auto& c : symbol_cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.char_set << " index " << c.index);
        build(c.char_set);
        EXPECT_EQ(feature_display_table[c.index].symbol, c.symbol);
        EXPECT_EQ(feature_display_table[c.index].magic_symbol, c.magic);
    }
}

struct colour_case {
    int index;
    unsigned short colour, map_colour, seen_colour, em_colour, seen_em_colour;
    int flags;
};

// In these rows em_colour equals colour except for the staircases 82 and 88, where both emphasised
// colours are 15. Elsewhere seen_em_colour repeats seen_colour: index 1 has colour 61 and seen
// colour 8, hence 61 and 8 again when emphasised.
const colour_case colour_cases[] = {
    {1, 61, 8, 8, 61, 8, 0},     {2, 62, 8, 8, 62, 8, 0},     {4, 3, 8, 8, 3, 8, 0},
    {70, 12, 7, 12, 12, 12, 0},  {71, 4, 7, 4, 4, 4, 1},      {81, 3, 7, 3, 3, 3, 3},
    {82, 7, 4, 4, 15, 15, 0},    {88, 7, 2, 2, 15, 15, 0},    {85, 6, 6, 6, 6, 6, 0},
    {96, 65, 7, 65, 65, 65, 1},  {97, 65, 65, 65, 65, 65, 0}, {101, 10, 7, 10, 10, 10, 0},
    {110, 14, 4, 14, 14, 14, 3}, {111, 14, 4, 14, 14, 14, 1}, {113, 14, 4, 14, 14, 14, 3},
    {117, 5, 7, 5, 5, 5, 1},     {126, 14, 4, 14, 14, 14, 1}, {137, 5, 7, 5, 5, 5, 0},
    {146, 14, 2, 14, 14, 14, 0}, {160, 64, 7, 64, 64, 64, 1}, {161, 64, 7, 64, 64, 64, 0},
    {180, 15, 8, 15, 15, 15, 1}, {187, 32, 8, 32, 32, 32, 1}, {193, 50, 8, 50, 50, 50, 1},
    {75, 11, 11, 11, 11, 11, 0}, {200, 1, 8, 8, 1, 8, 0},     {258, 0, 8, 8, 0, 8, 0},
    {150, 0, 8, 8, 0, 8, 0},
};

TEST_F(display_table, the_defaults_fill_in_seen_and_emphasised_colours) {
    build(CSET_ASCII);
    for (const auto& c : colour_cases) {
        SCOPED_TRACE(c.index);
        const feature_display& fd = feature_display_table[c.index];
        EXPECT_EQ(fd.colour, c.colour);
        EXPECT_EQ(fd.map_colour, c.map_colour);
        EXPECT_EQ(fd.seen_colour, c.seen_colour);
        EXPECT_EQ(fd.em_colour, c.em_colour);
        EXPECT_EQ(fd.seen_em_colour, c.seen_em_colour);
        EXPECT_EQ(fd.flags, c.flags);
    }
}

TEST_F(display_table, user_symbols_and_feature_overrides_apply) {
    current_options.cset_override[CSET_IBM][0] = 'W';  // wall
    current_options.cset_override[CSET_ASCII][2] = 'F';  // another set's floor
    feature_override colour_only;
    colour_only.feature = 1;
    // Zero in an override leaves the table's own value alone, which is why map_colour of feature 1
    // is still 8 below.
    colour_only.override.map_colour = 0;
    colour_only.override.colour = 5;
    feature_override symbol_only;
    symbol_only.feature = 67;
    symbol_only.override.map_colour = 0;
    symbol_only.override.symbol = 'x';
    current_options.feature_overrides = {colour_only, symbol_only};
    build(CSET_IBM);

    EXPECT_EQ(feature_display_table[1].symbol, 'W');
    // A user symbol replaces the normal symbol only; the magic one stays that of the character
    // set.
    EXPECT_EQ(feature_display_table[1].magic_symbol, 0xB0);
    EXPECT_EQ(feature_display_table[1].colour, 5);
    // The emphasised colour follows the overridden colour, 5 instead of 61, because it is not set
    // on its own.
    EXPECT_EQ(feature_display_table[1].em_colour, 5);
    EXPECT_EQ(feature_display_table[1].map_colour, 8);
    EXPECT_EQ(feature_display_table[67].symbol, 'x');
    EXPECT_EQ(feature_display_table[67].magic_symbol, 0xFA);
    EXPECT_EQ(feature_display_table[67].colour, 60);

    // -plain reloads the ascii set with its own user symbols.
    load_charset_symbols(CSET_ASCII);
    // 'W' was given to the other set, so the wall here is the plain one, while the 'F' that had no
    // effect under CSET_IBM now shows.
    EXPECT_EQ(current_symbols[0], unsigned{'#'});
    EXPECT_EQ(current_symbols[2], unsigned{'F'});
}

TEST_F(display_table, glyphs_take_level_colours_emphasis_and_brands) {
    build(CSET_IBM);
    current_level.rock_colour = 6;
    unsigned glyph = 0;
    unsigned short colour = 0;

    display_object_glyph(10, 20, 1, glyph, &colour, false);
    EXPECT_EQ(glyph, 0xB1u);
    EXPECT_EQ(colour, 6);  // the rock element colour is the level's rock colour
    // A caller that wants only the glyph may pass no colour.
    display_object_glyph(10, 20, 1, glyph, nullptr, true);
    EXPECT_EQ(glyph, 0xB0u);

    // A colour set for the cell itself wins over the level's rock colour.
    current_level.colour_grid[10][20] = 13;
    // Cleared so that the expected value can only come from the next call, not from the one
    // before.
    colour = 0;
    display_object_glyph(10, 20, 1, glyph, &colour, false);
    EXPECT_EQ(colour, 13);
    current_level.colour_grid[10][20] = 0;

    // A down staircase whose destination is unknown is white; up on the first level it is not.
    colour = 0;
    you.depth = 3;
    display_object_glyph(10, 20, 82, glyph, &colour, false);
    EXPECT_EQ(colour, 15);
    colour = 0;
    you.depth = 0;
    display_object_glyph(10, 20, 86, glyph, &colour, false);
    EXPECT_EQ(colour, 7);
    colour = 0;
    display_object_glyph(10, 20, 82, glyph, &colour, false);
    EXPECT_EQ(colour, 15);
    you.depth = 20;
    you.branch = 14;
    colour = 0;
    display_object_glyph(10, 20, 82, glyph, &colour, false);
    // The staircase is back to the plain colour 7 of its table row, not the emphasised 15.
    EXPECT_EQ(colour, 7);

    // Notable features tell the overview, except at (0, 0).
    you.branch = 0;
    // This call must come before the one at (30, 31), since the overview is expected to be still
    // empty after it.
    display_object_glyph(0, 0, 180, glyph, nullptr, false);
    EXPECT_TRUE(overview_altars.empty());
    display_object_glyph(30, 31, 180, glyph, nullptr, false);
    EXPECT_EQ(overview_altars.size(), 1u);

    // Takes a feature without a cell, yet still turns the rock element colour into the level's 6.
    get_feature_glyph(1, glyph, colour);
    EXPECT_EQ(glyph, 0xB1u);
    EXPECT_EQ(colour, 6);
}

TEST_F(display_table, finalising_applies_the_brand_attribute) {
    struct brand_case {
        int attribute;
        bool intensity;
        unsigned colour;
        unsigned short attr;
    };
    // With 7 | (1 << 8), background 1 goes into the high four bits, so colour 4 gives 0x14. With
    // background 4 the two would be equal, so the foreground becomes 0: 0x40. Attribute 5 moves
    // the colour into the background: 12 drops to 4 and gives 0x40, unless background intensity is
    // on, which keeps 12 and gives 0xC0. Colour 9 carries no brand bits and comes back as it is.
    const brand_case cases[] = {
        {0, false, 0x100 | 4, 4},          {7 | (1 << 8), false, 0x100 | 4, 0x14},
        {7 | (4 << 8), false, 0x100 | 4, 0x40}, {7, false, 0x100 | 4, 4},
        {5, false, 0x100 | 8, 0x78},       {5, false, 0x100 | 12, 0x40},
        {5, false, 0x100 | 0, 0x70},       {5, true, 0x100 | 12, 0xC0},
        {5, true, 0x100 | 0, 0x80},        {5, false, 0x100 | 0x200 | 4, 4},
        {5, false, 9, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.attribute << " " << c.colour);
        current_options.friend_brand = c.attribute;
        current_options.heap_brand = c.attribute;
        current_options.dos_use_background_intensity = c.intensity;
        EXPECT_EQ(finalise_colour(c.colour), c.attr);
    }
}

TEST_F(display_table, monster_colours_carry_their_brands) {
    current_options.stab_brand = 5;
    current_options.may_stab_brand = 5;
    current_options.heap_brand = 5;
    monster_colour_facts m;
    m.colour = 2;
    EXPECT_EQ(monster_glyph_colour(m), 2);
    // Berserk replaces the monster's own colour with 4, and the friend brand wins over the stab
    // brand that helpless would bring.
    m.berserk = m.friendly = true;
    m.helpless = true;
    EXPECT_EQ(monster_glyph_colour(m), BRAND_FRIEND | 4);
    // Starts from fresh facts, so that berserk and friendly do not hide the brands tested next.
    m = monster_colour_facts{};
    m.colour = 2;
    // With both set, helpless decides; the weaker brand for a distracted monster appears once
    // helpless is cleared.
    m.helpless = m.distracted = true;
    EXPECT_EQ(monster_glyph_colour(m), BRAND_STAB | 2);
    m.helpless = false;
    EXPECT_EQ(monster_glyph_colour(m), BRAND_MAY_STAB | 2);
    m.distracted = false;
    m.immobile_on_items = true;
    EXPECT_EQ(monster_glyph_colour(m), BRAND_HEAP | 2);
    // An option of 0 turns that brand off, so no brand bits are added to the colour.
    current_options.heap_brand = 0;
    EXPECT_EQ(monster_glyph_colour(m), 2);
    // An invisible but backlit monster is drawn in 8 with no brand, even a friendly one, until the
    // player can see invisible; then its own colour and brand return.
    m.invisible = m.backlit = true;
    m.friendly = true;
    EXPECT_EQ(monster_glyph_colour(m), 8);
    m.player_sees_invisible = true;
    EXPECT_EQ(monster_glyph_colour(m), BRAND_FRIEND | 2);
}

}  // namespace
