/*
 * Builds small maps in memory, or parses a fixture, and checks the messages that validation gives,
 * what the Lua chunks return, and how chunks travel through the cache files. Writing a chunk
 * record notes its offset in the map's cache_position, and reading seeks back to that offset and
 * relies on the map's name. The later tests share the global map registry and cache_dir: parsing
 * fills both, so a test that wants to load from the cache clears the registry first.
 */
#include "leveldesign/map_def.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "des_test_support.h"
#include "leveldesign/map_cache_files.h"
#include "save/file_marshall.h"
#include "save/tag_marshall.h"

namespace {

using map_validation_test = des_test;

// A height of 0 appends no row at all, which is how the 0x0 case reaches the "Must define map."
// error.
map_def sized(int orient, int width, int height) {
    map_def map;
    map.name = "sized";
    map.orient = orient;
    for (int y = 0; y < height; ++y)
        map.map.append_row(std::string(static_cast<std::size_t>(width), 'x'));
    return map;
}

TEST_F(map_validation_test, size_limits_by_orientation) {
    // An empty error means the map is accepted, and the limits are inclusive. North is held to 74
    // only in height and west only in width, while southeast and float are held in both. A float
    // of 101x5 breaks the 74 limit too but gets the 100x100 message, so that check takes
    // precedence; at 10x75 it passes the first and fails the second.
    const struct {
        int orient;
        int width;
        int height;
        const char* error;
    } cases[] = {
        {MAP_MINIVAULT, 101, 5, "Minivault is too big: 101x5 - max 100x100"},
        {MAP_FLOAT, 101, 5, "Float is too big: 101x5 - max 100x100"},
        {MAP_MINIVAULT, 100, 100, ""},
        {MAP_NORTH, 10, 74, ""},
        {MAP_NORTH, 10, 75, "Map too large - height 75 (max 74)"},
        {MAP_WEST, 75, 10, "Map too large - width 75 (max 74)"},
        {MAP_SOUTHEAST, 75, 10, "Map too large - 75x10 (max 74x74)"},
        {MAP_FLOAT, 10, 75, "Map too large - 10x75 (max 74x74)"},
        {MAP_ENCOMPASS, 112, 112, ""},
        {MAP_ENCOMPASS, 113, 112, "Map is too big: 113x112 - max 112x112"},
        {MAP_NONE, 100, 100, ""},
        {MAP_NONE, 0, 0, "Must define map."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orient << " " << c.width << "x" << c.height);
        map_def map = sized(c.orient, c.width, c.height);
        EXPECT_EQ(map.validate_definition(), c.error);
    }
}

TEST_F(map_validation_test, lua_runs_of_a_map) {
    map_def map = sized(MAP_NONE, 1, 1);
    EXPECT_EQ(map.run_map_lua(true), "");
    map.main.add_line(3, "this is not lua");
    map.main.set_file("broken.des");
    // The broken main chunk goes unreported with false and gives an error with true, so only the
    // second call shows that main holds bad code.
    EXPECT_EQ(map.run_map_lua(false), "");
    EXPECT_NE(map.run_map_lua(true), "");

    map_def checks = sized(MAP_NONE, 1, 1);
    // With no code in them, validate lets the map through and veto does not reject it. Once they
    // hold code the returned value decides: nil fails validate, and 1 makes the veto call return
    // true.
    EXPECT_TRUE(checks.passes_validate_chunk(false));
    EXPECT_FALSE(checks.passes_veto_chunk());
    checks.validate.add_line(1, "return nil");
    EXPECT_FALSE(checks.passes_validate_chunk(false));
    checks.veto.add_line(1, "return 1");
    EXPECT_TRUE(checks.passes_veto_chunk());

    map_def named = sized(MAP_NONE, 1, 1);
    named.name = "knows_itself";
    // The map is current only while its own chunk runs. The name is therefore kept in a Lua
    // global, which outlives the run, and afterwards dgn_current_map() gives nil again.
    named.main.add_line(1, "seen_name = dgn.name(dgn_current_map())");
    EXPECT_EQ(named.run_map_lua(true), "");
    EXPECT_EQ(lua("seen_name"), "knows_itself");
    EXPECT_EQ(lua("dgn_current_map()"), "nil");
}

TEST_F(map_validation_test, failed_transforms_fail_the_validation) {
    map_def map = sized(MAP_NONE, 2, 1);
    // The spec itself is accepted; only validation finds that the map's two 'x' cells hold no 'Q'
    // to put the marker on.
    ASSERT_EQ(map.map.add_marker_spec("Q = lua:nothing"), "");
    EXPECT_EQ(map.validate_definition(), "cant find key 'Q' for marker");
}

// The chunks start at different lines (2, 5 and 9) and veto stays empty, so a record read back
// into the wrong chunk would show. The name inside the prelude makes two maps' records differ.
map_def with_chunks(const std::string& name, const std::string& code) {
    map_def map;
    map.name = name;
    map.set_file("round/trip.des");
    map.prelude.add_line(2, "prelude_of = '" + name + "'");
    map.main.add_line(5, code);
    map.validate.add_line(9, "return true");
    return map;
}

TEST_F(map_validation_test, description_records_round_trip) {
    const std::string path = cache_dir + "records.dsc";
    map_def first = with_chunks("first", "x = 1");
    map_def second = with_chunks("second", "y = 2");
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        file_write_long(file, description_record_mark);
        first.write_chunk_record(file);
        second.write_chunk_record(file);
        std::fclose(file);
    }
    // The mark written first takes four bytes, so the first record starts at offset 4.
    EXPECT_EQ(first.cache_position, 4);
    EXPECT_GT(second.cache_position, first.cache_position);

    map_def restored;
    restored.name = "second";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    // The caller has to seek to the record; read_chunk_record reads from where the file stands.
    std::fseek(file, second.cache_position, SEEK_SET);
    restored.read_chunk_record(file);
    std::fclose(file);
    EXPECT_EQ(restored.main.chunk_text(), second.main.chunk_text());
    EXPECT_EQ(restored.main.first(), 5);
    EXPECT_EQ(restored.prelude.first(), 2);
    EXPECT_EQ(restored.validate.file(), "round/trip.des");
    EXPECT_TRUE(restored.veto.empty());

    map_def stranger;
    stranger.name = "stranger";
    stranger.file_name = "trip.des";
    // Offset 4 holds the record of "first", so reading it as "stranger" ends the process with code
    // 1. EXPECT_EXIT runs the block in a child process, which keeps the exit and the closed
    // descriptor away from the other tests.
    EXPECT_EXIT(
        {
            close(0);
            std::FILE* f = std::fopen(path.c_str(), "rb");
            std::fseek(f, 4, SEEK_SET);
            stranger.read_chunk_record(f);
        },
        testing::ExitedWithCode(1), "Level file cache for trip.des is out-of-sync! Please reload your game.");
}

TEST_F(map_validation_test, chunks_load_from_the_cache_of_a_parsed_file) {
    parse_map_file(fixture_path("global_lua.des"));
    ASSERT_EQ(map_count(), 2);
    // Only the name, file name and offset are copied over, which is all load_chunks gets to find
    // the code.
    map_def pending;
    pending.name = map_list[1].name;
    pending.file_name = map_list[1].file_name;
    pending.cache_position = map_list[1].cache_position;
    pending.lua_pending = true;
    pending.load_chunks();
    EXPECT_FALSE(pending.lua_pending);
    EXPECT_EQ(pending.validate.compiled_code(), map_list[1].validate.compiled_code());
    // Two empty chunks would also pass the comparison above, so this makes sure that code was
    // really loaded.
    EXPECT_FALSE(pending.validate.empty());

    map_def missing = pending;
    missing.file_name = "never_written.des";
    // Loading cleared the flag in pending, so the copy has to set it again to be loaded at all.
    missing.lua_pending = true;
    EXPECT_EXIT(
        {
            close(0);
            missing.load_chunks();
        },
        testing::ExitedWithCode(1), "Level file cache for never_written.des is out-of-sync!");
}

}  // namespace

namespace {

TEST_F(map_validation_test, a_fresh_cache_is_read_instead_of_the_file) {
    parse_map_file(fixture_path("global_lua.des"));
    // A copy, because the reset empties map_list and the parsed maps are needed for comparison.
    const std::vector<map_def> parsed = map_list;
    reset_map_registry();

    ASSERT_TRUE(load_map_cache(fixture_path("global_lua.des")));
    ASSERT_EQ(map_list.size(), parsed.size());
    EXPECT_EQ(global_preludes.size(), 1u);
    EXPECT_EQ(map_name_places["second_global"].line, parsed[1].defined_at.line);
    map_def& cached = map_list[1];
    EXPECT_EQ(cached.name, "second_global");
    // The index restores the map without its chunks; they stay empty until load_chunks fetches
    // them.
    EXPECT_TRUE(cached.lua_pending);
    EXPECT_TRUE(cached.validate.empty());
    cached.load_chunks();
    EXPECT_EQ(cached.validate.compiled_code(), parsed[1].validate.compiled_code());

    // A damaged index counts as no cache: nothing is added.
    reset_map_registry();
    {
        // Opening with "r+b" keeps the rest of the index, so only the two bytes at offset 4
        // change.
        std::FILE* index = std::fopen((cache_dir + "des/global_lua.idx").c_str(), "r+b");
        ASSERT_NE(index, nullptr);
        std::fseek(index, 4, SEEK_SET);
        file_write_short(index, 30000);
        std::fclose(index);
    }
    EXPECT_FALSE(load_map_cache(fixture_path("global_lua.des")));
    EXPECT_TRUE(map_list.empty());
    EXPECT_TRUE(global_preludes.empty());
}

}  // namespace
