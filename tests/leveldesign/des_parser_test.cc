/*
 * Parses level-design fixtures and checks the maps, Lua chunks, cache files and error texts that
 * result. Most tests go through a checked parse that returns the error line, or an empty string on
 * success; the unchecked entry points end the process and are run as death tests. Parsed maps
 * gather in a global registry and Lua globals live in a shared interpreter, so tests reset the one
 * and set the other to nil where earlier results could interfere.
 */
#include "leveldesign/des_parser.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/random.h"
#include "names/feature_names.h"
#include "leveldesign/plain_map_markers.h"
#include "des_test_support.h"

namespace {

using des_parser_test = des_test;

// The table leaves out the path, which the loop puts in front, so a row starts with the line
// number the parser must report. Rows cover grammar errors, lexer errors, and errors raised later
// by the Lua chunks and map checks.
TEST_F(des_parser_test, every_error_names_its_file_and_line) {
    const struct {
        const char* fixture;
        const char* message;  // after "tests/fixtures/des/<fixture>:"
    } cases[] = {
        {"err_stray_character.des", "2: syntax error, unexpected CHARACTER, expecting $end"},
        {"err_depth_before_name.des", "1: syntax error, unexpected DEPTH, expecting $end"},
        {"err_one_character_depth.des", "5: syntax error, unexpected INTEGER, expecting $end"},
        {"err_name_without_text.des", "3: syntax error, unexpected MAP_LINE, expecting STRING"},
        {"err_name_one_character.des", "1: syntax error, unexpected CHARACTER, expecting STRING"},
        {"err_chance_letter.des", "2: syntax error, unexpected CHARACTER, expecting INTEGER"},
        {"err_subst_without_items.des", "4: syntax error, unexpected MAP_LINE, expecting ITEM_INFO"},
        {"err_mons_after_comma.des", "4: syntax error, unexpected MAP_LINE, expecting MONSTER_NAME"},
        {"err_memory_exhausted.des", "2: memory exhausted"},
        {"err_map_blank_line.des", "5: Unexpected character sequence."},
        {"err_tags_dot.des", "2: Unexpected character sequence."},
        {"err_mons_two_letters.des", "2: Unexpected character sequence."},
        {"err_duplicate_name.des",
         "6: Map named 'twice' already loaded at tests/fixtures/des/err_duplicate_name.des:1"},
        {"err_bad_default_depth.des", "1: Bad default-depth: D:1-3, Nowhere:2 (Unknown branch: 'Nowhere')"},
        {"err_global_lua.des", "1: '=' expected near 'is'"},
        {"err_map_lua.des", "5: broken on purpose"},
        {"err_no_rows.des", "3: Must define map."},
        {"err_minivault_too_big.des", "5: Minivault is too big: 101x1 - max 100x100"},
        {"err_north_too_tall.des", "80: Map too large - height 75 (max 74)"},
        {"err_bad_kfeat.des", "2: no features matching \"no_such_feature\""},
        {"err_bad_item.des", "2: Bad item generation weight: '0'"},
        {"err_bad_orient.des", "2: Bad orient: sideways"},
        {"err_reentrant_load.des", "1: Cannot load other.des while another level-design file is read"},
        {"err_grid_feature.des", "5: Bad feature number: 999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Without the reset, maps registered by an earlier fixture would still be there and could
        // clash by name with the next one.
        reset_map_registry();
        EXPECT_EQ(parse_fixture(c.fixture), fixture_path(c.fixture) + ":" + c.message + "\n");
    }
    reset_map_registry();
    // Kept out of the table because its message starts with "Lua error: " ahead of the path.
    EXPECT_EQ(parse_fixture("err_validate_chunk.des"),
              "Lua error: " + fixture_path("err_validate_chunk.des") + ":5: validate broke\n");
}

TEST_F(des_parser_test, an_error_ends_the_program_with_its_line) {
    const std::string path = fixture_path("err_tags_dot.des");
    const std::string text = fixture_text("err_tags_dot.des");
    // The unchecked parse prints the error and exits with status 1. EXPECT_EXIT runs the block in
    // a child process, so closing descriptor 0 there leaves the test program's own input open.
    EXPECT_EXIT(
        {
            close(0);
            parse_des_text(path, text);
        },
        testing::ExitedWithCode(1), "^tests/fixtures/des/err_tags_dot.des:2: Unexpected character sequence\\.\n$");
    const std::string lua_path = fixture_path("err_validate_chunk.des");
    const std::string lua_text = fixture_text("err_validate_chunk.des");
    EXPECT_EXIT(
        {
            close(0);
            parse_des_text(lua_path, lua_text);
        },
        testing::ExitedWithCode(1), "^Lua error: tests/fixtures/des/err_validate_chunk.des:5: validate broke\n$");
}

TEST_F(des_parser_test, every_directive_reaches_the_map) {
    ASSERT_EQ(parse_fixture("every_directive.des"), "");
    ASSERT_EQ(map_count(), 1);
    const map_def& map = map_list[0];
    EXPECT_EQ(map.name, "every_directive");
    EXPECT_EQ(map.defined_at.line, 6);
    // The place of definition keeps the whole path, while file_name has the base name alone.
    EXPECT_EQ(map.defined_at.file, fixture_path("every_directive.des"));
    EXPECT_EQ(map.file_name, "every_directive.des");
    // Each tag is stored with a space on both sides, which gives two spaces between neighbours.
    EXPECT_EQ(map.tags, " tall  no_rotate  extra ");
    EXPECT_EQ(map.place.describe(false, true), "D:3");
    EXPECT_EQ(describe_level_ranges(map.depths), "D:1-5, Orc:2");
    EXPECT_EQ(map.orient, MAP_FLOAT);
    // A number from the file ends up as an int here, while the orient word just above has become
    // an enum value.
    EXPECT_EQ(map.chance, 8);
    EXPECT_EQ(map.welcome_texts, std::vector<std::string>{"Welcome to the \"quoted\" hall \\ here."});
    EXPECT_EQ(map.items.size(), 2);
    EXPECT_EQ(map.mons.size(), 2);
    EXPECT_EQ(map.glyph_specs.size(), 3u);
    ASSERT_EQ(map.map.height(), 6);
    EXPECT_TRUE(map.map.transform_list().empty());
    EXPECT_EQ(map.map.rows()[1].substr(2, 1), "y");
    EXPECT_EQ(map.map.rows()[1].substr(3, 1), ".");
    EXPECT_EQ(lua("chosen.prelude"), "true");
    EXPECT_EQ(lua("chosen.main"), "every_directive");
    EXPECT_EQ(lua("chosen.block"), "1");
    EXPECT_EQ(lua("chosen.line"), "2");
    // The registry entry is held by const reference, so the veto and validate chunks run on a copy
    // and leave the entry alone.
    map_def copy = map;
    EXPECT_FALSE(copy.passes_veto_chunk());
    EXPECT_TRUE(copy.passes_validate_chunk(false));
}

TEST_F(des_parser_test, directives_become_lua_on_their_own_lines) {
    ASSERT_EQ(parse_fixture("chunk_lines.des"), "");
    EXPECT_EQ(current_map.main.first(), 2);
    EXPECT_EQ(current_map.main.compiled_code(), " tags(\"a\") tags(\"b\")\n\n map(\"x.x\")");

    // Parsing this fixture fails, but the chunk built up to then can still be read from
    // current_map. The continued marker becomes two strings joined with "..", each on its own
    // line.
    EXPECT_NE(parse_fixture("marker_lines.des"), "");
    EXPECT_EQ(current_map.main.first(), 2);
    EXPECT_EQ(current_map.main.compiled_code(),
              " marker( \" O = lua:f \"\n  .. \"x\"\n\n ) map(\"O\")");
}

TEST_F(des_parser_test, feature_markers_validate_and_land_on_their_glyphs) {
    ASSERT_EQ(parse_fixture("feature_marker.des"), "");
    ASSERT_EQ(map_count(), 1);
    // The stored map keeps no markers: they are made again each time its Lua runs, on a copy
    // emptied first, as a placement does.
    map_def placed = map_list[0];
    EXPECT_TRUE(placed.map.marker_list().empty());
    // The order matters: emptying the copy removes what the first run left, the Lua then refills
    // it, and the transforms work on what the Lua recorded.
    placed.reset_contents();
    ASSERT_EQ(placed.run_map_lua(true), "");
    ASSERT_EQ(placed.run_transforms(), "");
    std::vector<std::pair<coord_def, int>> found;
    for (const map_marker* marker : placed.map.marker_list()) {
        ASSERT_EQ(marker->type(), MAT_FEATURE);
        // The cast is sound because the assertion above has checked the marker's type and leaves
        // the test on a mismatch.
        found.emplace_back(marker->pos, static_cast<const map_feature_marker*>(marker)->feature);
    }
    // Sorting by position first makes the comparison independent of the order in which the markers
    // were created.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::pair<coord_def, int>>{
                         {coord_def(1, 0), feat::lava}, {coord_def(1, 1), feat::floor}, {coord_def(1, 2), feat::lava}}));

    const struct {
        const char* fixture;
        const char* message;
    } errors[] = {
        {"err_unknown_marker.des", "Unable to parse marker from nothing:knows_this"},
        {"err_bad_feature_marker.des",
         "Bad feature marker: feat:no_such_feature (unknown feature 'no_such_feature')"},
    };
    for (const auto& e : errors) {
        SCOPED_TRACE(e.fixture);
        reset_map_registry();
        EXPECT_EQ(parse_fixture(e.fixture), fixture_path(e.fixture) + ":6: " + e.message + "\n");
    }
}

TEST_F(des_parser_test, windows_line_endings_parse_as_unix_ones) {
    ASSERT_EQ(parse_fixture("crlf.des"), "");
    ASSERT_EQ(map_count(), 1);
    EXPECT_EQ(map_list[0].tags, " a  b ");
    // A carriage return left in the row would make it four characters long and break this
    // comparison.
    EXPECT_EQ(map_list[0].map.rows(), std::vector<std::string>{"x.x"});
    EXPECT_EQ(lua("y"), "1");
}

TEST_F(des_parser_test, global_code_runs_once_before_the_first_validation) {
    // The interpreter outlives a single test, so a count from an earlier run must be cleared
    // before the global code adds to it.
    run_lua("runs = nil");
    ASSERT_EQ(parse_fixture("global_lua.des"), "");
    EXPECT_EQ(lua("runs"), "1");
    // Each validation noted the value of runs it saw. "1,1" means both came after the global code
    // and that it was not run a second time between them.
    EXPECT_EQ(lua("table.concat(seen_at_validation, ',')"), "1,1");

    reset_map_registry();
    run_lua("never_runs_while_parsing = nil");
    ASSERT_EQ(parse_fixture("only_globals.des"), "");
    EXPECT_EQ(map_count(), 0);
    // With no map in the file there is nothing to validate, so the global code is compiled and
    // kept in global_prelude without being run.
    EXPECT_EQ(lua("never_runs_while_parsing"), "nil");
    EXPECT_FALSE(global_prelude.empty());
}

TEST_F(des_parser_test, default_depths_reach_maps_without_their_own) {
    ASSERT_EQ(parse_fixture("default_depths.des"), "");
    ASSERT_EQ(map_count(), 3);
    // The depths are compared as text, in which a span keeps its dash and a single level is one
    // number: "D:2-4, Lair:1".
    EXPECT_EQ(describe_level_ranges(map_list[0].depths), "D:2-4, Lair:1");
    EXPECT_EQ(describe_level_ranges(map_list[1].depths), "Orc:1");
    EXPECT_EQ(describe_level_ranges(map_list[2].depths), "D:9");
}

TEST_F(des_parser_test, the_end_of_the_file_closes_open_blocks) {
    // Cleared first so that "true" below can only come from the block that the fixture leaves
    // open.
    run_lua("unclosed = nil");
    ASSERT_EQ(parse_fixture("open_blocks.des"), "");
    EXPECT_EQ(lua("unclosed"), "true");
    ASSERT_EQ(parse_fixture("open_map.des"), "");
    // The registry is not reset between the two parses, so the newest map is taken from the back
    // rather than from index 0.
    EXPECT_EQ(map_list.back().map.rows(), std::vector<std::string>{"x.x"});
}

TEST_F(des_parser_test, a_file_through_the_registry_keeps_its_prelude_and_cache) {
    parse_map_file(fixture_path("global_lua.des"));
    EXPECT_EQ(map_count(), 2);
    EXPECT_EQ(global_preludes.size(), 1u);
    // Reading through the registry, unlike the checked parse, also writes three cache files under
    // the test's own directory, named after the base name of the source.
    EXPECT_TRUE(std::filesystem::exists(cache_dir + "des/global_lua.idx"));
    EXPECT_TRUE(std::filesystem::exists(cache_dir + "des/global_lua.dsc"));
    EXPECT_TRUE(std::filesystem::exists(cache_dir + "des/global_lua.lux"));
    EXPECT_GE(map_list[0].cache_position, 4);
    // The file was registered above, so reading it again is refused. The message gives the base
    // name, without the directory.
    EXPECT_EXIT(
        {
            close(0);
            parse_map_file(fixture_path("global_lua.des"));
        },
        testing::ExitedWithCode(1), "Map file global_lua.des has already been read.");
}

// Truncated and mutated files never crash the reader: each ends in success or one error line.
TEST_F(des_parser_test, truncated_and_random_files_give_an_error_line) {
    seed_rng(7);
    const std::string noise = "NAME: MAP\nENDMAP\n{{}}:\\,#\t \r\n?SUBST:MONS:TAGS:MARKER:xX.1";
    for (const char* name : {"every_directive.des", "global_lua.des", "default_depths.des", "crlf.des"}) {
        const std::string text = fixture_text(name);
        // Cuts the text after every third character, starting with an empty file, so that the end
        // falls inside keywords, map blocks and Lua blocks alike.
        for (std::size_t length = 0; length <= text.size(); length += 3) {
            reset_map_registry();
            const std::string error = parse_des_text_checked(fixture_path(name), text.substr(0, length));
            // The contents of the error do not matter here, only its form: either nothing or text
            // that ends in a newline.
            ASSERT_TRUE(error.empty() || error.back() == '\n') << error;
        }
        for (int round = 0; round < 60; ++round) {
            std::string mutated = text;
            // The limit is drawn again on each pass. The first pass always happens, since 0 < 1 +
            // random2(8), and n = 8 always stops the loop, so a file gets between one and eight
            // changes.
            for (int n = 0; n < 1 + random2(8); ++n)
                mutated[static_cast<std::size_t>(random2(static_cast<int>(mutated.size())))] =
                    round % 2 ? static_cast<char>(random2(256)) : noise[static_cast<std::size_t>(random2(static_cast<int>(noise.size())))];
            reset_map_registry();
            const std::string error = parse_des_text_checked(fixture_path(name), mutated);
            ASSERT_TRUE(error.empty() || error.back() == '\n') << error;
        }
    }
    std::string big;
    for (int i = 0; i < 2000; ++i)
        big += static_cast<char>(random2(256));
    // Pure noise has to be refused. The fixed seed makes the bytes the same on each run, so the
    // result is repeatable.
    EXPECT_NE(parse_des_text_checked("random.des", big), "");
}

}  // namespace
