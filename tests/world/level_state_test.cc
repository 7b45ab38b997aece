/*
 * Checks the state of a whole level: what a new one holds, how copying and assignment treat it,
 * the turn counter's upper limit and the glyphs remembered on the map. The level owns its markers
 * through pointers, so copies must clone them and destruction must delete them. A marker that
 * counts its live instances makes both visible, and the copy fixture checks at its end that none
 * is left.
 */
#include "world/level_state.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>

#include "names/feature_display.h"

namespace {

// A marker that counts its live instances, so a test sees clones made and markers deleted.
class counted_marker : public map_marker {
public:
    counted_marker(const coord_def& p, std::string name_)
        : map_marker(MAT_WIZ_PROPS, p), name(std::move(name_)) {
        ++live;
    }
    // Clones come through here. Without this count the destructor would still subtract for them,
    // and live would fall below zero.
    counted_marker(const counted_marker& other) : map_marker(other), name(other.name) { ++live; }
    ~counted_marker() override { --live; }

    // The clone is a new heap object, which the marker list that receives it has to delete.
    map_marker* clone() const override { return new counted_marker(*this); }
    std::string describe() const override { return name; }

    std::string name;
    // Shared by all instances and never reset, so each test must leave it at zero for the next.
    static int live;
};

int counted_marker::live = 0;

// Joins the descriptions in list order, each followed by a semicolon, so one string comparison
// checks which markers stand on a cell and their order.
std::string names_at(const level_state& level, const coord_def& pos) {
    std::string names;
    for (const map_marker* m : level.markers.get_markers_at(pos))
        names += m->describe() + ";";
    return names;
}

// A level is far too large for the stack; value-initialising it on the heap gives the state
// the global instance starts in.
std::unique_ptr<level_state> fresh_level() { return std::make_unique<level_state>(); }

TEST(level_state, a_fresh_level_is_zero_with_free_items_monsters_and_shops) {
    const auto level = fresh_level();
    EXPECT_EQ(level->rock_colour, 0);
    EXPECT_EQ(level->floor_colour, 0);
    EXPECT_EQ(level->cloud_count, 0);
    EXPECT_EQ(level->last_visit_time, 0.0);
    EXPECT_EQ(level->turns_on_level, 0);

    // Offending cells are counted and compared once, so a bad grid gives one failure and not
    // thousands. Each half of a cell adds at most 1, because the || chain yields a bool.
    int nonzero_cells = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            nonzero_cells += level->feature_grid[x][y] != 0 || level->monster_grid[x][y] != 0 ||
                             level->item_grid[x][y] != 0 || level->cloud_grid[x][y] != 0 ||
                             level->colour_grid[x][y] != 0;
            const map_memory_cell& m = level->map_memory[x][y];
            nonzero_cells += m.object != 0 || m.flags != 0 || m.colour != 0;
        }
    EXPECT_EQ(nonzero_cells, 0);

    // ASSERT ends the test at the first bad record in these long arrays.
    for (const item_record& item : level->items) {
        ASSERT_EQ(item.item_class, ICLASS_NONE);
        ASSERT_EQ(item.link, NO_ITEM);
        ASSERT_FALSE(item_record_in_use(item));
    }
    for (const monsters& mon : level->mons) {
        // A free monster has type -1, not 0, so zeroed memory alone would not make a valid empty
        // level.
        ASSERT_EQ(mon.type, -1);
        ASSERT_EQ(mon.inventory[MSLOT_WEAPON], NO_ITEM);
        ASSERT_EQ(mon.inventory[MSLOT_GOLD], NO_ITEM);
    }
    for (const shop_record& shop : level->shops)
        ASSERT_EQ(shop.type, SHOP_NONE);
    for (const cloud_record& cloud : level->cloud_table)
        ASSERT_EQ(cloud.type, 0);
    EXPECT_EQ(level->markers.size(), 0);
}

TEST(level_state, the_global_level_starts_fresh) {
    // Only what no other test has reason to change.
    EXPECT_EQ(current_level.items[MAX_ITEMS - 1].item_class, ICLASS_NONE);
    EXPECT_EQ(current_level.mons[MAX_MONSTERS - 1].type, -1);
    EXPECT_EQ(current_level.feature_grid[111][111], 0);
    EXPECT_EQ(current_level.markers.size(), 0);
}

// Builds a source level with values in several members and three markers, two of them on one cell
// so that their order can be checked.
class level_copy : public testing::Test {
protected:
    void SetUp() override {
        source = fresh_level();
        source->rock_colour = 6;
        source->feature_grid[10][20] = static_cast<dungeon_feature_type>(67);
        source->item_grid[10][20] = 3;
        source->items[3].item_class = ICLASS_WEAPON;
        source->items[3].quantity = 1;
        source->items[3].inscription = "=g";
        source->mons[7].type = 42;
        source->mons[7].inventory[MSLOT_WEAPON] = 3;
        source->turns_on_level = 99;
        source->markers.add(new counted_marker(coord_def(5, 6), "first"));
        source->markers.add(new counted_marker(coord_def(5, 6), "second"));
        source->markers.add(new counted_marker(coord_def(2, 90), "elsewhere"));
    }

    void TearDown() override {
        // Levels local to a test body are already gone by now, so releasing the source must bring
        // the count to zero. The reset does nothing if the test released it earlier.
        source.reset();
        EXPECT_EQ(counted_marker::live, 0);
    }

    std::unique_ptr<level_state> source;
};

TEST_F(level_copy, copies_every_member_and_clones_the_markers) {
    auto copy = std::make_unique<level_state>(*source);
    EXPECT_EQ(copy->rock_colour, 6);
    EXPECT_EQ(copy->feature_grid[10][20], 67);
    EXPECT_EQ(copy->item_grid[10][20], 3);
    EXPECT_EQ(copy->items[3].inscription, "=g");
    EXPECT_EQ(copy->mons[7].type, 42);
    EXPECT_EQ(copy->mons[7].inventory[MSLOT_WEAPON], 3);
    EXPECT_EQ(copy->turns_on_level, 99);

    // Three markers in the source and three clones make six. Three would mean that the copy shares
    // the source's pointers.
    EXPECT_EQ(counted_marker::live, 6);
    EXPECT_EQ(names_at(*copy, coord_def(5, 6)), "first;second;");
    // Equal names are not enough: the two levels must hold different objects, or both would delete
    // the same marker.
    EXPECT_NE(copy->markers.get_markers_at(coord_def(5, 6))[0],
              source->markers.get_markers_at(coord_def(5, 6))[0]);

    // Changing the copy leaves the source alone, and the copy outlives the source.
    copy->items[3].inscription = "=k";
    copy->mons[7].inventory[MSLOT_WEAPON] = NO_ITEM;
    EXPECT_EQ(source->items[3].inscription, "=g");
    EXPECT_EQ(source->mons[7].inventory[MSLOT_WEAPON], 3);
    // The source goes first, so the copy's markers are read after the originals have been deleted.
    source.reset();
    EXPECT_EQ(names_at(*copy, coord_def(2, 90)), "elsewhere;");
    copy.reset();
    EXPECT_EQ(counted_marker::live, 0);
}

TEST_F(level_copy, assignment_replaces_the_targets_markers) {
    auto target = fresh_level();
    target->markers.add(new counted_marker(coord_def(5, 6), "old"));
    target->items[0].item_class = ICLASS_GOLD;
    target->items[0].quantity = 30;

    *target = *source;
    // The target's own marker must be deleted on assignment. If it leaked, the count would be 7
    // instead of 6.
    EXPECT_EQ(counted_marker::live, 6);
    EXPECT_EQ(names_at(*target, coord_def(5, 6)), "first;second;");
    EXPECT_EQ(target->items[0].item_class, ICLASS_NONE);
    EXPECT_EQ(target->items[3].inscription, "=g");

    *target = *target;
    // Self-assignment must keep the markers. Clearing the list before cloning from it would leave
    // none.
    EXPECT_EQ(target->markers.size(), 3);

    target->markers.clear();
    // Clearing deletes the target's three clones and leaves the source's three alive.
    EXPECT_EQ(counted_marker::live, 3);
    EXPECT_EQ(source->markers.size(), 3);
}

TEST(level_state, turns_on_level_stop_at_the_int_maximum) {
    auto level = fresh_level();
    level->increment_turns_on_level();
    EXPECT_EQ(level->turns_on_level, 1);
    // One step below the limit, so the next call reaches INT_MAX and the one after must stay
    // there. Adding 1 to it would be signed overflow, which is undefined.
    level->turns_on_level = INT_MAX - 1;
    level->increment_turns_on_level();
    EXPECT_EQ(level->turns_on_level, INT_MAX);
    level->increment_turns_on_level();
    EXPECT_EQ(level->turns_on_level, INT_MAX);
}

TEST(level_state, remembered_glyph_reads_the_map_memory_of_the_current_level) {
    // The display table is global, so the entry is saved here and put back at the end. The checks
    // between use EXPECT, which carries on after a failure and lets the restore run.
    const feature_display saved_wall = feature_display_table[1];
    feature_display_table[1].symbol = '#';
    feature_display_table[1].magic_symbol = '*';

    map_memory_cell& cell = current_level.map_memory[10][20];
    // The cell with x and y exchanged. While it is empty it must give a blank, which catches
    // swapped indices.
    map_memory_cell& mirror = current_level.map_memory[20][10];
    cell = map_memory_cell{1, MAP_SEEN, 0};
    EXPECT_EQ(remembered_glyph(10, 20), static_cast<unsigned>('#'));
    EXPECT_EQ(remembered_glyph(20, 10), static_cast<unsigned>(' '));
    cell.flags = MAP_MAGIC_MAPPED;
    // The object is still 1, so the flag alone switches the glyph from symbol to magic_symbol.
    EXPECT_EQ(remembered_glyph(10, 20), static_cast<unsigned>('*'));
    // A remembered object of 0 gives a blank even when the cell is marked seen and has a colour.
    mirror = map_memory_cell{0, MAP_SEEN, 7};
    EXPECT_EQ(remembered_glyph(20, 10), static_cast<unsigned>(' '));

    cell = map_memory_cell{};
    mirror = map_memory_cell{};
    feature_display_table[1] = saved_wall;
}

}  // namespace
