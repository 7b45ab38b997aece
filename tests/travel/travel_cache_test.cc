/*
 * Checks what the travel cache learns about levels and stairs, and that its file survives saving,
 * ageing and damage. The tests in memory place stairs around the player, let update_level_info
 * gather them into the record of D:1, and then teach destinations through update_stair. The file
 * tests fill the cache, save it to bytes, alter or cut those, and load them into the same global
 * cache, where each load replaces what was there.
 */
#include "travel/travel_cache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <vector>

#include "../support/side_file_bytes.h"
#include "travel/travel_cache_file.h"
#include "travel_level.h"

namespace {

const level_id d1(BRANCH_DUNGEON, 1, LEVEL_DUNGEON);
const level_id d2(BRANCH_DUNGEON, 2, LEVEL_DUNGEON);

class travel_cache_records : public travel_level {
protected:
    // Two down staircases and one up on the current level (D:1).
    void SetUp() override {
        travel_level::SetUp();
        // The player's depth counts from 0 while level_id counts from 1, so this is the level d1
        // names.
        you.depth = 0;
        put(hex_dir_east * 3, 82);
        put(hex_dir_east * -3, 82);
        put(hex_dir_southwest * 4, 86);
    }
    static coord_def cell(const hex_vec& offset) { return at(offset).cell; }
};

TEST_F(travel_cache_records, the_level_update_finds_the_stairs_and_their_distances) {
    level_travel_info& record = travel_cache.get_level_info(d1);
    update_level_info(record);
    ASSERT_EQ(record.stairs.size(), 3u);
    // The distances form a full square table, one for each ordered pair including a staircase with
    // itself: 3 × 3 = 9.
    EXPECT_EQ(record.stair_distances.size(), 9u);
    const stair_info* a = record.get_stair(cell(hex_dir_east * 3));
    const stair_info* b = record.get_stair(cell(hex_dir_east * -3));
    ASSERT_TRUE(a && b);
    // Three steps on either side of the player, across open floor: 3 + 3 = 6.
    EXPECT_EQ(record.distance_between_stairs(a, b), 6);
    // The feature alone tells that it leads one level down, so the level is filled in as a guess.
    // The square of arrival stays unknown, and such a destination does not yet count as valid.
    EXPECT_EQ(a->destination.id, d2);
    EXPECT_TRUE(a->guessed);
}

TEST_F(travel_cache_records, taking_stairs_learns_for_certain_and_guesses_the_way_back) {
    level_travel_info& record = travel_cache.get_level_info(d1);
    update_level_info(record);
    const level_pos below(d2, coord_def(40, 40));
    // The last argument says whether this is a guess; false marks a staircase really taken.
    update_stair(record, cell(hex_dir_east * 3).x, cell(hex_dir_east * 3).y, below, false);
    // A staircase within the branch teaches only itself.
    EXPECT_FALSE(record.get_stair(cell(hex_dir_east * -3))->destination.is_valid());
    // A guess never overwrites what was learnt.
    update_stair(record, cell(hex_dir_east * 3).x, cell(hex_dir_east * 3).y, level_pos(d2, coord_def(9, 9)), true);
    EXPECT_EQ(record.get_stair(cell(hex_dir_east * 3))->destination, below);
    EXPECT_FALSE(record.get_stair(cell(hex_dir_east * 3))->guessed);
}

TEST_F(travel_cache_records, a_branch_entrance_learnt_teaches_the_others_of_its_kind) {
    put(hex_dir_east * 6, 112);
    put(hex_dir_east * -6, 112);
    level_travel_info& record = travel_cache.get_level_info(d1);
    update_level_info(record);
    const level_pos lair(level_id(BRANCH_LAIR, 1, LEVEL_DUNGEON), coord_def(33, 44));
    update_stair(record, cell(hex_dir_east * 6).x, cell(hex_dir_east * 6).y, lair, false);
    const stair_info* other = record.get_stair(cell(hex_dir_east * -6));
    // The other entrance takes over the whole destination, square included, but marked as a guess
    // because nobody has taken it yet. The plain staircase is of another kind and learns nothing.
    EXPECT_EQ(other->destination, lair);
    EXPECT_TRUE(other->guessed);
    EXPECT_FALSE(record.get_stair(cell(hex_dir_east * -3))->destination.is_valid());
}

// Known only from magic mapping: a staircase within the branch counts, a branch entrance
// waits until it is seen.
TEST_F(travel_cache_records, a_mapped_branch_entrance_counts_once_it_is_seen) {
    const auto map_only = [](const hex_vec& offset, int feature) {
        const coord_def c = cell(offset);
        current_level.feature_grid(c) = static_cast<dungeon_feature_type>(feature);
        // The room was set up as seen, so that memory has to go first; the cell is then remembered
        // again with nothing but the mapped mark. Forgetting after set_map_memory would wipe the
        // new entry.
        forget(at(offset));
        set_map_memory(c.x, c.y, static_cast<unsigned short>(feature), 7);
        mark_map_magic_mapped(c.x, c.y);
    };
    map_only(hex_dir_east * 6, 112);
    map_only(hex_dir_east * 3, 82);
    const coord_def square = cell(hex_dir_east * 6);
    level_travel_info& record = travel_cache.get_level_info(d1);
    update_level_info(record);
    EXPECT_EQ(record.get_stair(square), nullptr);
    EXPECT_NE(record.get_stair(cell(hex_dir_east * 3)), nullptr);
    mark_map_seen(square.x, square.y);
    // Marking the cell as seen does not touch the record; the entrance appears when the level is
    // gathered again.
    update_level_info(record);
    EXPECT_NE(record.get_stair(square), nullptr);
}

TEST_F(travel_cache_records, an_arrival_without_a_staircase_is_a_placeholder_until_one_is_seen) {
    level_travel_info& record = travel_cache.get_level_info(d1);
    const coord_def square = cell(hex_dir_east * 5);
    // Nothing on this square is known to be a staircase, so update_stair makes an entry of its own
    // to hold the destination.
    update_stair(record, square.x, square.y, level_pos(d2, coord_def(30, 30)), true);
    ASSERT_NE(record.get_stair(square), nullptr);
    EXPECT_EQ(record.get_stair(square)->kind, stair_info::placeholder);
    put(hex_dir_east * 5, 89);  // an escape hatch up, now seen
    update_level_info(record);
    EXPECT_EQ(record.get_stair(square)->kind, stair_info::real_stair);
    // The table has to grow with the list of stairs, or lookups by pair would go wrong: 4 stairs
    // need 16 distances.
    EXPECT_EQ(record.stair_distances.size(), record.stairs.size() * record.stairs.size());
}

// Files of the cache as the game writes them, through a temporary file.
class travel_cache_file : public travel_cache_records {
protected:
    std::vector<unsigned char> saved() { return side_file_written(dir.path + "cache.tc", travel_cache_save); }
    // False when the file was refused as damaged.
    bool load(const std::vector<unsigned char>& bytes) {
        return side_file_read_whole(dir.path + "cache.tc", bytes, travel_cache_load);
    }
    // The exclusion goes in before the update that copies the level's state into its record.
    // Lair:2 is made merely by asking for it and stays without stairs, and the Abyss is there to
    // be left out of the file.
    void fill_cache() {
        current_exclusions.push_back({cell(hex_dir_east), 4});
        update_level_info(travel_cache.get_level_info(d1));
        travel_cache.get_level_info(level_id(BRANCH_LAIR, 2, LEVEL_DUNGEON));
        travel_cache.get_level_info(level_id(LEVEL_ABYSS));
        travel_cache.waypoints[2] = level_pos(d1, cell(hex_dir_east * 2));
    }
    temp_directory dir;
};

TEST_F(travel_cache_file, the_file_reads_back_byte_for_byte_without_special_levels) {
    fill_cache();
    const std::vector<unsigned char> bytes = saved();
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes[1], 9);
    // Numbers take two bytes, high byte first.
    EXPECT_EQ((bytes[2] << 8) | bytes[3], 2);  // D:1 and Lair:2, not the Abyss
    reset_travel_cache();
    load(bytes);
    EXPECT_EQ(travel_cache.levels().size(), 2u);
    EXPECT_EQ(travel_cache.waypoints[2], level_pos(d1, cell(hex_dir_east * 2)));
    // Saving again must give the same bytes, which also shows that levels are written in a stable
    // order.
    EXPECT_EQ(saved(), bytes);
}

TEST_F(travel_cache_file, another_version_leaves_the_cache_empty) {
    fill_cache();
    std::vector<unsigned char> bytes = saved();
    // The second byte is part of the version; 8 in place of 9 is enough for the contents to be
    // passed over.
    bytes[1] = 8;
    load(bytes);
    EXPECT_TRUE(travel_cache.levels().empty());
}

TEST_F(travel_cache_file, damaged_files_keep_what_was_read_whole) {
    fill_cache();
    const std::vector<unsigned char> bytes = saved();
    // Cut inside the second record: the first stays.
    EXPECT_FALSE(load(std::vector<unsigned char>(bytes.begin(), bytes.end() - 105)));
    // Ten waypoints of 10 bytes end the file, so cutting 105 takes them all and 5 of the 10 bytes
    // of Lair:2, which has neither stairs nor exclusions. D:1 was read whole and stays.
    EXPECT_EQ(travel_cache.levels().size(), 1u);
    // A stair count of 30000 would ask for a 30000 × 30000 matrix: refused before anything is read.
    std::vector<unsigned char> huge = {4, 9, 0, 1, 0, 0, 0, 1, 0, 0, 0x75, 0x30};
    // The last two bytes are 0x75 × 256 + 0x30 = 117 × 256 + 48 = 30000.
    EXPECT_FALSE(load(huge));
    // The load before had left one level here, so a refused file also clears the old contents.
    EXPECT_TRUE(travel_cache.levels().empty());
    // A level of branch 40.
    EXPECT_FALSE(load({4, 9, 0, 1, 0, 40, 0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(travel_cache.levels().empty());
}

TEST_F(travel_cache_file, radii_and_waypoints_out_of_range_are_dropped) {
    // D:1 with no stairs and two exclusions, radius 4 and radius 9000; waypoint 0 on
    // branch 99, the others cleared.
    std::vector<unsigned char> bytes = {4, 9, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2,
                                        0, 50, 0, 50, 0, 4, 0, 51, 0, 50, 0x23, 0x28};
    const std::vector<unsigned char> bad_waypoint = {0, 99, 0, 1, 0, 0, 0, 10, 0, 10};
    // Two bytes of 0xFF are -1 as a signed number; a cleared waypoint has that for its depth and
    // both coordinates.
    const std::vector<unsigned char> no_waypoint = {0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    bytes.insert(bytes.end(), bad_waypoint.begin(), bad_waypoint.end());
    for (int i = 1; i < 10; ++i)
        bytes.insert(bytes.end(), no_waypoint.begin(), no_waypoint.end());
    load(bytes);
    const level_travel_info* record = travel_cache.find_level_info(d1);
    ASSERT_NE(record, nullptr);
    // 0x23, 0x28 is 35 × 256 + 40 = 9000. That exclusion is dropped by itself and the level and
    // its neighbour stay, whereas a bad branch in a level record refuses the file.
    ASSERT_EQ(record->exclusions.size(), 1u);
    EXPECT_EQ(record->exclusions[0].radius, 4);
    EXPECT_FALSE(travel_cache.waypoints[0].is_valid());
}

TEST_F(travel_cache_file, random_and_truncated_files_never_break_the_reader) {
    fill_cache();
    const std::vector<unsigned char> good = saved();
    // A fixed seed gives the same damage on each run, so a failing round can be repeated.
    std::mt19937 rng(58);
    for (int round = 0; round < 300; ++round) {
        // The result is not checked, because some damage still leaves a readable file; the limit
        // on levels must hold either way.
        load(damaged_side_file(good, rng, round, {4, 9}));
        EXPECT_LE(travel_cache.levels().size(), static_cast<std::size_t>(travel_cache_max_levels));
    }
}

TEST_F(travel_cache_records, a_new_levels_exclusions_are_empty_and_read_in_place) {
    level_travel_info& record = travel_cache.get_level_info(d1);
    EXPECT_TRUE(level_travel_exclusions(record).empty());
    record.exclusions.push_back(travel_exclusion{coord_def(10, 10), 3});
    // Equal addresses show that the record's own list is handed out and not a copy, so a change to
    // it is seen at once.
    EXPECT_EQ(&level_travel_exclusions(record), &record.exclusions);
}

}  // namespace
