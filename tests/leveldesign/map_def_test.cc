/*
 * A map definition's tags, orientation, glyph rows, placement cells and key specs are checked on
 * small maps built row by row. Turning a map must change rows and orientation together, or neither
 * when a tag or the size forbids it. Floating maps get their cells at random or at a docking
 * corner, and copying and resetting each keep only part of the definition.
 */
#include "leveldesign/map_def.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/random.h"

namespace {

map_def map_of(std::initializer_list<const char*> rows, int orient = MAP_NONE) {
    map_def map;
    for (const char* row : rows)
        map.map.append_row(row);
    map.orient = orient;
    return map;
}

TEST(map_def, tags_are_whole_words) {
    map_def map;
    map.tags = " a b  c ";
    // A tag counts only as a whole word between spaces, so "a" and "b" do not join into "ab". The
    // empty tag is never found.
    EXPECT_TRUE(map.map_has_tag("b"));
    EXPECT_TRUE(map.map_has_tag("c"));
    EXPECT_FALSE(map.map_has_tag("ab"));
    EXPECT_FALSE(map.map_has_tag(""));
    EXPECT_TRUE(map.map_has_tag_suffix("b"));
    EXPECT_TRUE(map.map_has_tag_prefix("a"));
    map.tags.clear();
    EXPECT_FALSE(map.map_has_tag_suffix("b"));
}

// A vertical mirror swaps north and south, a horizontal one east and west, and a corner changes
// only the part concerned: northwest becomes southwest or northeast. A floating map has no side to
// turn.
TEST(map_def, mirrors_and_rotations_turn_the_orientation) {
    const struct {
        int from;
        int vmirror;
        int hmirror;
        int clockwise;
        int counter;
    } cases[] = {
        {MAP_NORTH, MAP_SOUTH, MAP_NORTH, MAP_EAST, MAP_WEST},
        {MAP_EAST, MAP_EAST, MAP_WEST, MAP_SOUTH, MAP_NORTH},
        {MAP_NORTHWEST, MAP_SOUTHWEST, MAP_NORTHEAST, MAP_NORTHEAST, MAP_SOUTHWEST},
        {MAP_FLOAT, MAP_FLOAT, MAP_FLOAT, MAP_FLOAT, MAP_FLOAT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        map_def v = map_of({"ab", "cd"}, c.from);
        v.vmirror();
        EXPECT_EQ(v.orient, c.vmirror);
        EXPECT_EQ(v.map.rows()[0], "cd");
        map_def h = map_of({"ab", "cd"}, c.from);
        h.hmirror();
        EXPECT_EQ(h.orient, c.hmirror);
        EXPECT_EQ(h.map.rows()[0], "ba");
        map_def r = map_of({"ab", "cd"}, c.from);
        r.rotate(true);
        EXPECT_EQ(r.orient, c.clockwise);
        // Turning back must restore the orientation, so the two directions are each other's
        // inverse.
        r.rotate(false);
        EXPECT_EQ(r.orient, c.from);
        map_def l = map_of({"ab", "cd"}, c.from);
        l.rotate(false);
        EXPECT_EQ(l.orient, c.counter);
    }
}

TEST(map_def, tags_and_size_refuse_a_turn) {
    map_def tagged = map_of({"ab", "cd"}, MAP_NORTH);
    // Each tag blocks its own turn without reporting an error, so only the unchanged orientation
    // and rows show the refusal.
    tagged.tags = " no_rotate no_vmirror no_hmirror ";
    tagged.rotate(true);
    tagged.vmirror();
    tagged.hmirror();
    EXPECT_EQ(tagged.orient, MAP_NORTH);
    EXPECT_EQ(tagged.map.rows(), (std::vector<std::string>{"ab", "cd"}));

    // Turned, this single row would be 113 rows high, which rotate refuses; the height stays 1.
    map_def wide = map_of({std::string(113, 'x').c_str()}, MAP_NORTH);
    wide.rotate(true);
    EXPECT_EQ(wide.orient, MAP_NORTH);
    EXPECT_EQ(wide.map.height(), 1);
}

TEST(map_def, float_cells) {
    seed_rng(1);
    map_def wide = map_of({}, MAP_FLOAT);
    for (int y = 0; y < 20; ++y)
        wide.map.append_row(std::string(100, '.'));
    for (int i = 0; i < 200; ++i) {
        const coord_def c = wide.random_float_cell();
        EXPECT_TRUE(c.x >= 5 && c.x <= 7) << c.x;
        EXPECT_TRUE(c.y >= 17 && c.y <= 75) << c.y;
    }
    // No aligned cell is found for a map of this size, which is told by (-1, -1). float_cell still
    // has to give a usable one.
    EXPECT_EQ(wide.aligned_float_cell(), coord_def(-1, -1));
    const coord_def c = wide.float_cell();
    EXPECT_TRUE(c.x >= 5 && c.x <= 7);

    map_def solid = map_of({"xxxx", "xxxx"}, MAP_FLOAT);
    const std::vector<coord_def> docks = {solid.dock_cell(MAP_NORTHEAST), solid.dock_cell(MAP_SOUTHEAST),
                                          solid.dock_cell(MAP_NORTHWEST), solid.dock_cell(MAP_SOUTHWEST)};
    for (int i = 0; i < 50; ++i) {
        const coord_def d = solid.aligned_float_cell();
        EXPECT_NE(std::find(docks.begin(), docks.end(), d), docks.end());
    }
    // Docked maps keep between 6 and 106: at the southeast the 4 by 2 map starts at 106 - 4 = 102
    // and 106 - 2 = 104. At the north it is centred, (6 + 102) / 2 = 54.
    EXPECT_EQ(solid.dock_cell(MAP_NORTHWEST), coord_def(6, 6));
    EXPECT_EQ(solid.dock_cell(MAP_SOUTHEAST), coord_def(102, 104));
    EXPECT_EQ(solid.dock_cell(MAP_NORTH), coord_def(54, 6));
    EXPECT_EQ(solid.dock_cell(MAP_FLOAT), coord_def(-1, -1));
    // Being small enough for a corner does not make a map fit to dock at the north side.
    EXPECT_FALSE(solid.dock_size_ok(MAP_NORTH));
    EXPECT_TRUE(solid.dock_size_ok(MAP_NORTHEAST));
}

TEST(map_def, glyphs_reset_and_copies) {
    map_def map = map_of({"..", ".Q", "QQ"});
    // The search goes row by row from the top. Column by column, the Q at (0, 2) would come first.
    EXPECT_EQ(map.find_first_glyph('Q'), coord_def(1, 1));
    EXPECT_EQ(map.find_first_glyph('Z'), coord_def(-1, -1));
    // Adding a substitution returns an error text, so the empty string means success.
    ASSERT_EQ(map.map.add_subst("Q = x"), "");
    map.name = "copied";
    map.chance = 3;
    map.cache_position = 44;
    map.file_name = "kept.des";
    const map_def copy = map;
    EXPECT_EQ(copy.name, "copied");
    EXPECT_EQ(copy.map.height(), 3);
    // A copy takes the rows and the cache position but not the pending transforms.
    EXPECT_TRUE(copy.map.transform_list().empty());
    EXPECT_EQ(copy.cache_position, 44);

    // Resetting restores the defaults and empties name and rows, yet file name and cache position
    // survive, so a reused map still carries them.
    map.reset();
    EXPECT_EQ(map.chance, 10);
    EXPECT_EQ(map.orient, MAP_MINIVAULT);
    EXPECT_TRUE(map.name.empty());
    EXPECT_EQ(map.map.height(), 0);
    EXPECT_EQ(map.file_name, "kept.des");
    EXPECT_EQ(map.cache_position, 44);
}

TEST(map_def, key_specs_fill_one_glyph) {
    map_def map;
    // Both specs for F end up in one glyph_spec, the first filling its feature and the second its
    // items. Written with a colon, the feature is marked as fixed.
    EXPECT_EQ(map.add_key_spec("F : floor / rock_wall", KEY_FEATURE), "");
    EXPECT_EQ(map.add_key_spec("F = dagger", KEY_ITEM), "");
    glyph_spec* spec = map.glyph_spec_for('F');
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->key_glyph, 'F');
    EXPECT_TRUE(spec->feature.fix);
    EXPECT_EQ(spec->item_list().size(), 1);
    // Looking up a glyph without a spec gives null, so callers must test the pointer.
    EXPECT_EQ(map.glyph_spec_for('G'), nullptr);
    EXPECT_EQ(map.add_key_spec("FG = floor", KEY_FEATURE),
              "selector 'FG' must be exactly one character in 'FG = floor'");
    EXPECT_EQ(map.add_key_spec("M = no monster here", KEY_MONSTER), "unrecognised monster \"no monster here\"");
}

// The map keeps only the last part of the path, while its Lua chunks keep the whole.
TEST(map_def, set_file_names_the_chunks) {
    map_def map;
    map.set_file("dat/des/caves.des");
    EXPECT_EQ(map.file_name, "caves.des");
    EXPECT_EQ(map.main.file(), "dat/des/caves.des");
    EXPECT_EQ(map.veto.file(), "dat/des/caves.des");
}

}  // namespace
