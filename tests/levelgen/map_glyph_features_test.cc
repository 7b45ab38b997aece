/*
 * Checks the lookup from a map glyph to a terrain feature in its two ways of being called. With no
 * map the given glyph is translated by its plain meaning; with a map and a glyph of -1, the glyph
 * is read from the map's rows at the cell. A key entry on the map then goes before the plain
 * meaning, and a cell without a glyph gives no_glyph_feature.
 */
#include "levelgen/map_glyph_features.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/global_reset.h"
#include "leveldesign/map_def.h"

namespace {

using map_glyph_features_test = clean_globals;

TEST_F(map_glyph_features_test, plain_glyphs_stand_for_their_terrain) {
    // The zero glyph counts as rock wall, like 'x', but a blank has no feature at all. Glyphs such
    // as 'd', '1' and '^' give only the floor under what they bring.
    const struct {
        int glyph;
        int feature;
    } cases[] = {
        {'x', 1},   {'X', 9},   {'c', 2},   {'v', 4},   {'b', 6},   {'a', 8},   {'+', 3},
        {'=', 5},   {'w', 62},  {'W', 65},  {'l', 61},  {'F', 21},  {'G', 21},  {'T', 200},
        {'U', 202}, {'V', 210}, {'{', 86},  {'(', 87},  {'[', 88},  {'}', 82},  {')', 83},
        {']', 84},  {'<', 89},  {'>', 85},  {'A', 98},  {'I', 7},   {'B', 180}, {0, 1},
        {'.', 67},  {'@', 67},  {'d', 67},  {'1', 67},  {'^', 67},  {' ', no_glyph_feature},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.glyph)));
        EXPECT_EQ(glyph_to_feature(nullptr, coord_def(0, 0), c.glyph), c.feature);
    }
}

TEST_F(map_glyph_features_test, a_keyed_glyph_decides_before_its_plain_meaning) {
    map_def map;
    // A rejected key stops the test here, since the lookups below would otherwise fall back to
    // plain meanings.
    for (const char* key : {"x = lava", "Q = W", "S = general store", "R = arrow trap"})
        ASSERT_EQ(map.add_key_spec(key, KEY_FEATURE), "") << key;
    map.map.append_row("xQSR");
    // The second row is shorter on purpose: cell (1, 1) lies within the map's width but past the
    // end of its own row.
    map.map.append_row(".");
    const struct {
        coord_def cell;
        int feature;
    } cases[] = {
        {{0, 0}, 61},   // keyed over the plain rock wall
        {{1, 0}, 65},   // a glyph's plain meaning
        {{2, 0}, 80},   // a shop entrance
        {{3, 0}, 78},   // a trap
        {{0, 1}, 67},
        {{1, 1}, no_glyph_feature},  // past the end of a short row
        {{9, 9}, no_glyph_feature},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cell.x) + "," + std::to_string(c.cell.y));
        EXPECT_EQ(glyph_to_feature(&map, c.cell, -1), c.feature);
    }
    // Without the map, only the plain meaning counts.
    EXPECT_EQ(glyph_to_feature(nullptr, coord_def(0, 0), 'x'), 1);
}

}  // namespace
