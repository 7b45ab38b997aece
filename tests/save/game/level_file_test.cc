/*
 * Writes levels to tagged save files and reads them back, checking that a sound level returns
 * unchanged and that a damaged one is refused or repaired. Writer and reader both work on the
 * global current_level, so a test fills it, turns it into bytes, usually resets it, and reads the
 * bytes back into it. written() goes through a real file, while read_bytes() reads from memory and
 * turns a format error into text, which lets a test alter the bytes in between. Tests of a single
 * chunk skip the file and run its writer and reader on a cursor.
 */
#include "save/game/level_tags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "world/level_state.h"
#include "world/cloud.h"
#include "items/item_chains.h"
#include "leveldesign/plain_map_markers.h"
#include "monsters/monster_enchantments.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "save/file_writer.h"
#include "save/game/item_monster_records.h"
#include "save/game/tagged_file.h"
#include "../../support/global_reset.h"
#include "../../support/item_builder.h"
#include "../../support/rich_level.h"
#include "../../support/save_bytes.h"
#include "../../support/temp_directory.h"

namespace {

// The walk is bounded by a alone, so b must hold at least as many values.
template <typename Array>
bool same_values(const Array& a, const Array& b) {
    return std::equal(a.begin(), a.end(), b.begin());
}

// Clouds, the item grid and last_visit_time are not compared here; the round-trip test checks
// those itself. A cell that differs ends the whole comparison, which keeps one bad grid from
// printing a failure for thousands of cells, while shops, traps and most item and monster fields
// report and carry on.
void expect_same_level(const level_state& a, const level_state& b) {
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
            ASSERT_EQ(a.feature_grid[x][y], b.feature_grid[x][y]);
            ASSERT_EQ(a.monster_grid[x][y], b.monster_grid[x][y]);
            ASSERT_EQ(a.colour_grid[x][y], b.colour_grid[x][y]);
            ASSERT_EQ(a.map_memory[x][y].object, b.map_memory[x][y].object);
            ASSERT_EQ(a.map_memory[x][y].colour, b.map_memory[x][y].colour);
            ASSERT_EQ(a.map_memory[x][y].flags, b.map_memory[x][y].flags);
        }
    for (int i = 0; i < MAX_SHOPS; ++i) {
        EXPECT_EQ(a.shops[i].type, b.shops[i].type) << i;
        EXPECT_EQ(a.shops[i].x, b.shops[i].x) << i;
        EXPECT_EQ(a.shops[i].keeper_name[2], b.shops[i].keeper_name[2]) << i;
    }
    for (int i = 0; i < MAX_TRAPS; ++i)
        EXPECT_EQ(a.traps[i].type, b.traps[i].type) << i;
    for (int i = 0; i < MAX_ITEMS; ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i);
        EXPECT_EQ(a.items[i].item_class, b.items[i].item_class);
        EXPECT_EQ(a.items[i].quantity, b.items[i].quantity);
        EXPECT_EQ(a.items[i].plus2, b.items[i].plus2);
        EXPECT_EQ(a.items[i].x, b.items[i].x);
        EXPECT_EQ(a.items[i].flags, b.items[i].flags);
        EXPECT_EQ(a.items[i].inscription, b.items[i].inscription);
        EXPECT_EQ(a.items[i].origin_place, b.items[i].origin_place);
    }
    for (int i = 0; i < MAX_MONSTERS; ++i) {
        SCOPED_TRACE(testing::Message() << "monster " << i);
        const monsters& m = a.mons[i];
        const monsters& n = b.mons[i];
        EXPECT_EQ(m.type, n.type);
        EXPECT_EQ(m.hit_points, n.hit_points);
        EXPECT_EQ(m.energy, n.energy);
        EXPECT_EQ(m.target_x, n.target_x);
        EXPECT_EQ(m.flags, n.flags);
        EXPECT_EQ(m.experience, n.experience);
        EXPECT_TRUE(same_values(m.inventory, n.inventory));
        EXPECT_TRUE(same_values(m.spells, n.spells));
        EXPECT_EQ(m.attitude, n.attitude);
        EXPECT_EQ(m.foe, n.foe);
        EXPECT_EQ(m.enchantments, n.enchantments);
        // Has to stop on a mismatch: the block below dereferences both ghosts after testing just
        // one of them.
        ASSERT_EQ(static_cast<bool>(m.ghost), static_cast<bool>(n.ghost));
        if (m.ghost) {
            EXPECT_EQ(m.ghost->name, n.ghost->name);
            EXPECT_TRUE(same_values(m.ghost->values, n.ghost->values));
        }
    }
    EXPECT_TRUE(same_values(a.pandemonium_monsters, b.pandemonium_monsters));
    EXPECT_EQ(a.markers.size(), b.markers.size());
    EXPECT_EQ(a.turns_on_level, b.turns_on_level);
}

class level_file : public clean_globals {
protected:
    // Saves whatever current_level holds at the call. The check is an EXPECT because gtest's
    // ASSERT macros return without a value, which a function returning bytes cannot do.
    std::vector<unsigned char> written() {
        const std::string file = dir.path + "level.01a";
        std::string error;
        EXPECT_TRUE(write_file_with(file, [](std::FILE* f) { write_tagged_file(f, 3, 2, TAGTYPE_LEVEL); }, &error))
            << error;
        return file_bytes(file);
    }

    // What reading the bytes as a level file raises; empty when nothing.
    static std::string read_bytes(std::vector<unsigned char> bytes) {
        // The size is taken before the extra byte is added, so the stream ends where the real
        // bytes end. The extra byte gives data() real storage even when the caller passes an empty
        // vector, as the cut to length 0 does.
        const std::size_t size = bytes.size();
        bytes.push_back(0);
        std::FILE* file = fmemopen(bytes.data(), size, "rb");
        std::string error;
        try {
            int major = 0, minor = 0;
            if (!read_version_header(file, major, minor))
                error = "header";
            else
                read_tagged_file(file, TAGTYPE_LEVEL, minor);
        } catch (const save_format_error& e) {
            // Only save_format_error becomes text; another exception type would escape and fail
            // the test. The close below runs on both the normal and the caught path.
            error = e.what();
        }
        std::fclose(file);
        return error;
    }

    temp_directory dir;
};

TEST_F(level_file, a_level_comes_back_unchanged) {
    // The writer stores this time in the map chunk and it comes back as last_visit_time. It must
    // also stay the same until the second written() below, or the two files would differ.
    you.elapsed_time = 5000;
    make_rich_level();
    const level_state before = current_level;
    const std::vector<unsigned char> bytes = written();

    // Without the reset the comparison could pass on values that were in memory all along.
    reset_current_level();
    ASSERT_EQ(read_bytes(bytes), "");
    rebuild_item_chains();
    expect_same_level(before, current_level);
    EXPECT_EQ(current_level.last_visit_time, 5000);
    EXPECT_EQ(current_level.cloud_count, 1);
    EXPECT_EQ(current_level.cloud_table[3].decay, 300);
    EXPECT_EQ(current_level.cloud_grid[12][14], 3);
    EXPECT_EQ(current_level.item_grid[14][12], 7);
    EXPECT_EQ(current_level.markers.get_markers_at(coord_def(20, 15)).size(), 1u);
    // The same state writes the same file.
    EXPECT_EQ(written(), bytes);
}

TEST_F(level_file, the_map_chunk_starts_with_the_time_and_the_grid_size) {
    you.elapsed_time = 1.5;
    const save_bytes bytes = written_bytes([](tag_cursor& th) { tag_write_level_map(th); });
    // 1.5 as a big-endian 32-bit float is 3f c0 00 00; after it come two 16-bit values of 0x70,
    // which is 112 for each side of the grid.
    EXPECT_EQ(save_bytes(bytes.begin(), bytes.begin() + 8), (save_bytes{0x3f, 0xc0, 0, 0, 0, 0x70, 0, 0x70}));
}

TEST_F(level_file, an_empty_cloud_table_is_stored_whole) {
    const save_bytes bytes = written_bytes([](tag_cursor& th) { tag_write_level_map(th); });
    tag_cursor th = reading_cursor(bytes);
    // Set after the write and before the read, so the 0 expected below can only come from the
    // reader overwriting slot 0, even though the stored count is none.
    current_level.cloud_table[0].type = 5;
    tag_read_level_map(th, 2);
    EXPECT_EQ(current_level.cloud_count, 0);
    EXPECT_EQ(current_level.cloud_table[0].type, 0);
}

TEST_F(level_file, only_the_low_byte_of_a_display_colour_is_kept) {
    current_level.colour_grid[3][4] = 200;
    const save_bytes bytes = written_bytes([](tag_cursor& th) { tag_write_level_map(th); });
    tag_cursor th = reading_cursor(bytes);
    tag_read_level_map(th, 2);
    // 200 is 0xC8, which read as a signed byte is -56; widened to unsigned short it becomes 65480
    // and not 200 again.
    EXPECT_EQ(current_level.colour_grid[3][4], static_cast<unsigned short>(-56));
}

TEST_F(level_file, the_monster_grid_is_empty_until_the_monsters_are_read) {
    make_rich_level();
    const std::vector<unsigned char> bytes = written();
    // Fills the grid with a stale value, so that NO_MONSTER after the map chunk shows the reader
    // cleared it. The chunks are then read one at a time, in file order, to look at the grid
    // between them.
    current_level.monster_grid.init(7);
    int major = 0, minor = 0;
    std::vector<unsigned char> copy = bytes;
    std::FILE* file = fmemopen(copy.data(), copy.size(), "rb");
    ASSERT_TRUE(read_version_header(file, major, minor));
    EXPECT_EQ(read_tag_chunk(file, minor), TAG_LEVEL_MAP);
    EXPECT_EQ(current_level.monster_grid[16][12], NO_MONSTER);
    EXPECT_EQ(read_tag_chunk(file, minor), TAG_LEVEL_ITEMS);
    EXPECT_EQ(read_tag_chunk(file, minor), TAG_LEVEL_MONSTERS);
    EXPECT_EQ(current_level.monster_grid[16][12], 5);
    EXPECT_EQ(current_level.monster_grid[25][18], 9);
    EXPECT_EQ(current_level.monster_grid[20][20], NO_MONSTER);
    std::fclose(file);
}

TEST_F(level_file, a_file_without_attitudes_rebuilds_them_from_the_flags) {
    make_rich_level();
    current_level.mons[5].flags |= MF_CREATED_FRIENDLY;
    std::vector<unsigned char> bytes = written();
    // The last chunk is tag 8: 6 bytes of header and 200 records of 3 bytes.
    bytes.resize(bytes.size() - 6 - 2 - 600);
    // The file now ends right where tag 8 would start, and that is no error: the attitude comes
    // from the flag set above and the foe falls back to NO_MONSTER.
    ASSERT_EQ(read_bytes(bytes), "");
    EXPECT_EQ(current_level.mons[5].attitude, ATT_FRIENDLY);
    EXPECT_EQ(current_level.mons[5].foe, NO_MONSTER);
}

TEST_F(level_file, damaged_level_files_give_a_clear_error_and_never_break_the_reader) {
    make_rich_level();
    const std::vector<unsigned char> good = written();
    // A file cut inside the attitudes (tag 8: 608 bytes) only rebuilds them.
    for (std::size_t length = 0; length < good.size() - 608; length += 97) {
        SCOPED_TRACE(length);
        EXPECT_NE(read_bytes(std::vector<unsigned char>(good.begin(), good.begin() + length)), "");
    }
    // The fixed seed makes the 300 rounds damage the same bytes on each run, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        std::vector<unsigned char> bad = good;
        // Between 1 and 8 bytes are hit: round 7 draws 8 and round 8 starts again at 1. Offsets
        // begin at 2, leaving the version bytes whole so that the damage reaches the chunk
        // readers.
        for (int k = 0; k < 1 + round % 8; ++k)
            bad[2 + rng() % (bad.size() - 2)] = static_cast<unsigned char>(rng());
        read_bytes(bad);  // any result but a crash
    }
}

// The rich level holds one cloud, slot 3 at 12,14; each row spoils it before the write.
struct cloud_spoil {
    const char* what;
    // A plain function pointer, so the lambdas in the tables can capture nothing and must work on
    // the global level.
    void (*spoil)();
};

TEST_F(level_file, clouds_off_the_map_or_miscounted_are_refused) {
    // Two rows put the used cloud outside the map, y = hex_array_size being the first row past the
    // end; the other two make the stored count disagree with the one slot in use.
    const cloud_spoil rows[] = {
        {"a cloud in use off the map", [] { current_level.cloud_table[3].x = 200; }},
        {"a count of none", [] { current_level.cloud_count = 0; }},
        {"a count of two", [] { current_level.cloud_count = 2; }},
        {"a cloud in use off the map's last row", [] { current_level.cloud_table[3].y = hex_array_size; }},
    };
    for (const cloud_spoil& r : rows) {
        SCOPED_TRACE(r.what);
        // Built anew for each row, or the spoiling of the row before would still be in place.
        make_rich_level();
        r.spoil();
        const std::vector<unsigned char> bytes = written();
        reset_current_level();
        EXPECT_NE(read_bytes(bytes), "");
    }
    // The same level unspoiled must read without error, which shows that the refusals above come
    // from the spoiling.
    make_rich_level();
    const std::vector<unsigned char> bytes = written();
    reset_current_level();
    EXPECT_EQ(read_bytes(bytes), "");
}

// A grid entry that names no cloud standing on its own cell goes, and so does a cloud of no
// known type; the rest of the level reads as it was.
TEST_F(level_file, grid_entries_naming_no_cloud_of_their_cell_and_unknown_clouds_are_dropped) {
    struct row {
        cloud_spoil spoil;
        coord_def dropped;     // the grid entry that reads back as none
        int clouds_left;
    };
    // The first row leaves the cloud's record alone, but its cell no longer names it, so the cloud
    // goes too and none is left. The rows at 40,2 and 13,14 add a stray entry elsewhere, and cloud
    // 3 stays on 12,14.
    const row rows[] = {
        {{"the grid naming no slot of the table", [] { current_level.cloud_grid[12][14] = MAX_CLOUDS; }},
         {12, 14}, 0},
        {{"the grid naming the last byte", [] { current_level.cloud_grid[40][2] = 255; }}, {40, 2}, 1},
        {{"the grid naming a free slot", [] { current_level.cloud_grid[40][2] = 4; }}, {40, 2}, 1},
        {{"a second cell naming the cloud of 12,14", [] { current_level.cloud_grid[13][14] = 3; }},
         {13, 14}, 1},
        {{"a cloud of a type beyond the last", [] { current_level.cloud_table[3].type = CLOUD_THIN_MIST + 1; }},
         {12, 14}, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.spoil.what);
        make_rich_level();
        r.spoil.spoil();
        const std::vector<unsigned char> bytes = written();
        reset_current_level();
        ASSERT_EQ(read_bytes(bytes), "");
        EXPECT_EQ(current_level.cloud_grid(r.dropped), NO_CLOUD);
        EXPECT_EQ(current_level.cloud_count, r.clouds_left);
        // Slot 3 has to be emptied exactly when no cloud is left, so count, table and grid agree
        // again after the repair.
        EXPECT_EQ(current_level.cloud_table[3].type == CLOUD_NONE, r.clouds_left == 0);
        EXPECT_EQ(current_level.cloud_grid[12][14], r.clouds_left == 1 ? 3 : NO_CLOUD);
    }
}

TEST_F(level_file, oversized_tables_are_refused) {
    struct row {
        const char* what;
        std::size_t offset;  // into tag 5's data
        save_bytes value;
    };
    const save_bytes items = written_bytes([](tag_cursor& th) { tag_write_level_items(th); });
    // The first count sits at offset 0 and becomes 101. The item count follows those 2 bytes and
    // 300 bytes of traps, and 0x01F5 makes it 501.
    for (const row& r : {row{"traps", 0, {0, 101}}, row{"items", 2 + 300, {0x01, 0xF5}}}) {
        SCOPED_TRACE(r.what);
        save_bytes bad = items;
        std::copy(r.value.begin(), r.value.end(), bad.begin() + static_cast<long>(r.offset));
        tag_cursor th = reading_cursor(bad);
        EXPECT_THROW(tag_read_level_items(th, 2), save_format_error);
    }
}

}  // namespace
