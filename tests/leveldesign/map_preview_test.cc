// The preview of maps: glyphs laid on the hexagonal grid as the screen shows them, in every
// orientation the map's tags allow, with the meaning of each glyph.
#include <gtest/gtest.h>

#include <string>

#include "des_test_support.h"
#include "leveldesign/map_preview.h"

namespace {

class map_preview_test : public des_test {
protected:
    void SetUp() override { ASSERT_EQ(parse_fixture("hex_preview.des"), ""); }

    static map_def prepared(const std::string& name) {
        map_def copy;
        const int index = find_map_by_name(name);
        EXPECT_NE(index, -1) << name;
        if (index != -1) {
            EXPECT_EQ(prepare_map_copy(*map_by_index(index), copy), "");
        }
        return copy;
    }
};

TEST_F(map_preview_test, a_hexagon_reads_as_a_hexagon_in_each_of_its_six_turns) {
    // Drawn in the file as a leaning block; the screen puts each line half a cell to the right
    // of the one below it, so the block comes out as a hexagon turning anticlockwise.
    map_def map = prepared("preview_small_hexagon");
    EXPECT_EQ(map_preview_text(map),
              "== preview_small_hexagon (3 x 3)\n"
              "   {  stone_stairs_up_i\n"
              "   x  rock_wall\n"
              "   T  blue_fountain\n"
              "-- turned 0/6\n"
              " x x\n"
              "x T x\n"
              " { x\n"
              "-- turned 1/6\n"
              " x x\n"
              "x T x\n"
              " x {\n"
              "-- turned 2/6\n"
              " x x\n"
              "x T {\n"
              " x x\n"
              "-- turned 3/6\n"
              " x {\n"
              "x T x\n"
              " x x\n"
              "-- turned 4/6\n"
              " { x\n"
              "x T x\n"
              " x x\n"
              "-- turned 5/6\n"
              " x x\n"
              "{ T x\n"
              " x x\n");
}

TEST_F(map_preview_test, every_orientation_the_tags_allow_is_drawn_once) {
    struct row {
        const char* map;
        size_t drawings;
    };
    // Eight mirror images of a rectangle, six turns each; a half turn of the rows is a half
    // turn on the grid too, so half of the 48 coincide. A map of two glyphs in a row has only
    // the six turns whatever its tags: its mirrors are its own turns.
    const row rows[] = {{"preview_corner", 24}, {"preview_corner_turned_only", 6}, {"preview_plain_bar", 6}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.map);
        const std::vector<map_drawing> drawings = map_drawings(prepared(r.map));
        EXPECT_EQ(drawings.size(), r.drawings);
        for (size_t i = 0; i < drawings.size(); ++i)
            for (size_t j = i + 1; j < drawings.size(); ++j)
                EXPECT_NE(drawings[i].rows, drawings[j].rows) << drawings[j].how;
    }
}

TEST_F(map_preview_test, the_legend_names_monsters_items_and_keyed_features) {
    map_def map = prepared("preview_keyed_glyphs");
    EXPECT_EQ(map_glyph_legend(map), (std::vector<std::string>{"1  floor, monster orc warrior / goblin",
                                                              "d  floor, item slot 1", "G  keyed: enter_temple",
                                                              "$  floor, gold"}));
}

}  // namespace
