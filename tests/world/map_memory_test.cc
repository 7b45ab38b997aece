/*
 * Checks the grid of remembered cells, each holding an object, flags and a colour, by setting
 * cells directly or through the marking functions and reading glyphs, colours and flags back. The
 * flags steer the rest: whether a cell counts as known, what it shows, and whether clearing keeps
 * it. The grids, options and display tables are shared globals, so the fixture prepares them
 * before a test and restores them afterwards. The last test uses no fixture and resets the travel
 * grid itself.
 */
#include "world/map_memory.h"

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "core/random.h"
#include "world/monster_species.h"
#include "options/option_values.h"
#include "world/travel_distance.h"
#include "names/feature_display.h"
#include "describe/glyph_colours.h"

namespace {

constexpr dungeon_feature_type rock_wall{1};
constexpr dungeon_feature_type floor_feature{67};

// Puts back the remembered map, the features, items, travel grid, options and tables.
class map_memory : public testing::Test {
protected:
    void SetUp() override {
        init_monster_glyphs();
        load_charset_symbols(CSET_IBM);
        build_feature_display_table();
        // The staircase colours depend on whether an item lies on the cell, so the tests start
        // with none anywhere.
        current_level.item_grid.init(NO_ITEM);
    }
    void TearDown() override {
        current_level.map_memory.init(map_memory_cell{});
        current_level.feature_grid.init(dungeon_feature_type{});
        current_level.item_grid.init(0);
        travel_point_distance.init(0);
        current_options = option_values();
        reset_feature_display();
    }
};

TEST_F(map_memory, flags_mark_seen_magic_mapped_changed_and_detected) {
    // Object 1 and colour 7 go in without any flag, which is why the cell does not count as known
    // yet.
    set_map_memory(4, 5, 1, 7);
    EXPECT_FALSE(map_memory_known(4, 5));
    mark_terrain_changed(coord_def(4, 5));
    EXPECT_TRUE(map_memory_changed(4, 5));
    // Magic mapping clears the changed mark and makes the cell known but not seen. The same object
    // therefore shows 0xB0 here and 0xB1 once it is seen.
    mark_map_magic_mapped(4, 5);
    EXPECT_FALSE(map_memory_changed(4, 5));
    EXPECT_TRUE(map_memory_known(coord_def(4, 5)));
    EXPECT_FALSE(map_memory_seen_and_known(4, 5));
    EXPECT_EQ(remembered_glyph(current_level.map_memory[4][5]), 0xB0u);
    mark_map_seen(4, 5);
    EXPECT_TRUE(map_memory_seen_and_known(4, 5));
    EXPECT_EQ(remembered_glyph(current_level.map_memory[4][5]), 0xB1u);
    set_map_detected_item(4, 5, true);
    set_map_detected_monster(4, 5, true);
    EXPECT_TRUE(map_memory_detected_item(4, 5) && map_memory_detected_monster(4, 5));
    // The two detections are separate flags: clearing the item must leave the monster.
    set_map_detected_item(4, 5, false);
    EXPECT_FALSE(map_memory_detected_item(4, 5));
    EXPECT_TRUE(map_memory_detected_monster(4, 5));
    EXPECT_EQ(map_memory_colour(4, 5), 7);
    forget_map_memory(4, 5);
    EXPECT_EQ(map_memory_object(4, 5), 0);
    EXPECT_EQ(remembered_glyph(current_level.map_memory[4][5]), unsigned{' '});

    // Adding 297 turns a monster type into an object number, so 307 shows the glyph of monster
    // type 10.
    set_map_memory_object(6, 6, 297 + 10);
    EXPECT_EQ(remembered_glyph(current_level.map_memory[6][6]), monster_type_glyph(10));
    EXPECT_EQ(display_object_kind(297 + 10), 2);
    EXPECT_EQ(display_object_kind(279), 1);
    EXPECT_EQ(display_object_kind(280), 0);
}

// Seeing a cell in one write leaves it as the separate steps of the view do, whatever bits
// it had before.
TEST_F(map_memory, a_seen_cell_is_remembered_as_the_steps_leave_it) {
    // The bound 0x40 covers all 64 settings of the low six bits. Bit 0x100 is set on top, so that
    // a difference in how higher bits are treated would show too.
    for (unsigned flags = 0; flags < 0x40; ++flags) {
        SCOPED_TRACE(testing::Message() << "flags " << flags);
        current_level.map_memory[3][3] = {9, static_cast<unsigned short>(flags | 0x100), 2};
        current_level.map_memory[4][4] = current_level.map_memory[3][3];
        set_map_memory(3, 3, 258, 0x20E);
        mark_map_seen(3, 3);
        set_map_detected_monster(3, 3, false);
        set_map_detected_item(3, 3, false);
        // Cell (4, 4) began as a copy of (3, 3), so this single call must leave it equal to what
        // the four calls above made of the other.
        remember_seen_cell(current_level.map_memory[4][4], 258, 0x20E);
        const map_memory_cell& steps = current_level.map_memory[3][3];
        const map_memory_cell& once = current_level.map_memory[4][4];
        EXPECT_EQ(once.object, steps.object);
        EXPECT_EQ(once.flags, steps.flags);
        EXPECT_EQ(once.colour, steps.colour);
    }
}

TEST_F(map_memory, fading_forgets_by_chance) {
    rng_state_guard guard;
    current_level.map_memory.init(map_memory_cell{67, MAP_SEEN, 0});
    fade_map_memory(0);
    EXPECT_EQ(current_level.map_memory[0][0].object, 67);
    EXPECT_EQ(current_level.map_memory[111][111].object, 67);
    fade_map_memory(50);
    int kept = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            kept += current_level.map_memory[x][y].object != 0;
    // With 112 by 112 cells, 12544 in all, a chance of 50 percent leaves about 6272. The bounds
    // are wide because the test sets no seed and cannot count on an exact figure.
    EXPECT_GT(kept, 5000);
    EXPECT_LT(kept, 7500);
    fade_map_memory(100);
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            ASSERT_EQ(current_level.map_memory[x][y].object, 0);
}

TEST_F(map_memory, clearing_keeps_items_detections_and_changes) {
    current_level.feature_grid.init(floor_feature);
    const map_memory_cell monster{297 + 3, MAP_SEEN, 0};
    const map_memory_cell cloud{DISPLAY_CLOUD, MAP_SEEN, 0};
    const map_memory_cell item{258, MAP_SEEN, 4};
    const map_memory_cell detected{297 + 3, MAP_DETECTED_MONSTER, 0};
    const map_memory_cell detected_item{274, MAP_DETECTED_ITEM, 0};
    const map_memory_cell changed{297 + 3, MAP_SEEN | MAP_CHANGED, 0};
    const map_memory_cell unknown{297 + 3, 0, 0};
    // Each kind goes to the x that matches its place in this list, so the expectations below go by
    // index.
    const map_memory_cell cells[] = {monster, cloud, item, detected, detected_item, changed, unknown};
    for (int i = 0; i < 7; ++i)
        current_level.map_memory[i][1] = cells[i];

    // The seen monster and the cloud give way to the floor beneath them. The changed cell holds
    // the same monster 300 and is seen as well, but MAP_CHANGED keeps it.
    clear_map_memory(false, false);
    EXPECT_EQ(current_level.map_memory[0][1].object, 67);
    EXPECT_EQ(current_level.map_memory[1][1].object, 67);
    EXPECT_EQ(current_level.map_memory[2][1].object, 258);
    EXPECT_EQ(current_level.map_memory[3][1].object, 297 + 3);
    EXPECT_EQ(current_level.map_memory[4][1].object, 274);
    EXPECT_EQ(current_level.map_memory[5][1].object, 297 + 3);
    EXPECT_EQ(current_level.map_memory[6][1].object, 0);  // not known: forgotten

    // With both arguments true the detected monster goes as well: its cell turns to floor and
    // loses the flag.
    clear_map_memory(true, true);
    EXPECT_EQ(current_level.map_memory[3][1].object, 67);
    EXPECT_EQ(current_level.map_memory[3][1].flags & MAP_DETECTED_MONSTER, 0);
    // A detected item is remembered as an item, and remembered items stay.
    EXPECT_EQ(current_level.map_memory[4][1].object, 274);
}

TEST_F(map_memory, remembered_cells_take_their_colours) {
    current_level.feature_grid.init(rock_wall);
    EXPECT_EQ(remembered_cell_colour(3, 3, true, false), 0);  // unknown

    // The object stays the same in these three checks, so the colour changes through the flags
    // alone.
    current_level.map_memory[3][3] = {1, MAP_SEEN, 0};
    EXPECT_EQ(remembered_cell_colour(3, 3, true, false), 8);
    current_level.map_memory[3][3].flags = MAP_SEEN | MAP_DETECTED_ITEM;
    EXPECT_EQ(remembered_cell_colour(3, 3, true, false), current_options.detected_item_colour);
    current_level.map_memory[3][3].flags = MAP_SEEN | MAP_DETECTED_MONSTER;
    EXPECT_EQ(remembered_cell_colour(3, 3, true, false), current_options.detected_monster_colour);

    // An item keeps its own colour with item_colour only.
    current_level.map_memory[3][3] = {259, MAP_SEEN, 13};
    EXPECT_EQ(remembered_cell_colour(3, 3, true, false), 13);
    // Without item_colour the same cell falls back to 8, the colour the remembered rock wall had
    // above.
    EXPECT_EQ(remembered_cell_colour(3, 3, false, false), 8);

    // Travel colours replace the dark grey.
    current_level.map_memory[3][3] = {1, MAP_SEEN, 0};
    travel_point_distance[3][3] = 5;
    EXPECT_EQ(remembered_cell_colour(3, 3, false, true), current_options.tc_reachable);
    travel_point_distance[3][3] = TRAVEL_EXCLUDED;
    // The exclusion shows only when the last argument is true; otherwise the travel grid has no
    // effect.
    EXPECT_EQ(remembered_cell_colour(3, 3, false, false), 8);
    EXPECT_EQ(remembered_cell_colour(3, 3, false, true), current_options.tc_excluded);

    // A down staircase seen shows its emphasis; with items the stair brand.
    current_level.feature_grid[7][7] = dungeon_feature_type{82};
    current_level.map_memory[7][7] = {82, MAP_SEEN, 0};
    current_options.stair_item_brand = 0;
    EXPECT_EQ(remembered_cell_colour(7, 7, false, false), 15);
    // Only the flag differs from the check before, and the colour goes from 15 to 4: the emphasis
    // needs a staircase that was seen, not just mapped.
    current_level.map_memory[7][7].flags = MAP_MAGIC_MAPPED;
    EXPECT_EQ(remembered_cell_colour(7, 7, false, false), 4);
    current_level.map_memory[7][7].flags = MAP_SEEN;
    current_level.item_grid[7][7] = 12;
    // The value packs 7 into the low byte and 1 above it. The expected 0x1F equals the staircase's
    // own 15 with that 1 at bit 4.
    current_options.stair_item_brand = 7 | (1 << 8);
    EXPECT_EQ(remembered_cell_colour(7, 7, false, false), 0x1F);
}

TEST(travel_colours, from_the_distance_grid) {
    // Large distances count like small ones: 0x10000 + 2 is 65538 and gets the colour of 7. Zero,
    // -3 and the two named values each have another colour.
    const std::pair<int, int> cases[] = {
        {7, 1}, {0, 8}, {TRAVEL_EXCLUDED, 13}, {TRAVEL_EXCLUSION_ZONE, 4}, {-3, 3}, {0x10000 + 2, 1},
    };
    for (const auto& [distance, colour] : cases) {
        travel_point_distance[9][9] = distance;
        EXPECT_EQ(travel_colour(9, 9), colour) << distance;
    }
    travel_point_distance.init(0);
}

}  // namespace
