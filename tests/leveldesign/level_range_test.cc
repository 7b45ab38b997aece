/*
 * Level ranges are parsed from text, described again and matched against places, alone and as a
 * list in which a denying range can overrule the others. The map index entries that carry such
 * ranges go through write_index into a temporary file and back through read_index. The entry tests
 * start from one sample, which is read back whole, refused for want of a cache position, or cut
 * short and altered so that reading must throw.
 */
#include "leveldesign/level_range.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "core/branch.h"
#include "leveldesign/map_index_entry.h"
#include "save/file_marshall.h"

namespace {

// Describing does not always give the parsed text back. Spaces go, and "Lair" and "Lair:1-10" both
// describe as "Lair" although their deepest levels are 100 and 10. An open end as in "Orc:2-" is
// stored as depth 100.
TEST(level_range, texts_parse_into_ranges_and_describe_themselves) {
    const struct {
        const char* text;
        level_range range;
        bool deny;
        const char* described;
    } cases[] = {
        {"D:1-5", {BRANCH_DUNGEON, 1, 5}, false, "D:1-5"},
        {" Lair : 3 ", {BRANCH_LAIR, 3, 3}, false, "Lair:3"},
        {"Orc:2-", {BRANCH_ORCISH_MINES, 2, 100}, false, "Orc:2-"},
        {"D:*", {BRANCH_DUNGEON, 1, 100}, false, "D"},
        {"12-15", {any_branch, 12, 15}, false, "Any:12-15"},
        {"Lair", {BRANCH_LAIR, 1, 100}, false, "Lair"},
        {"!Lair", {BRANCH_LAIR, 1, 100}, true, "!Lair"},
        {"! Orc", {BRANCH_ORCISH_MINES, 1, 100}, true, "!Orc"},
        {"any:5-10", {any_branch, 5, 10}, false, "Any:5-10"},
        {"Lair:1-10", {BRANCH_LAIR, 1, 10}, false, "Lair"},
        {"7", {any_branch, 7, 7}, false, "Any:7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        level_range expected = c.range;
        // The braces in the table give only branch and depths, so the sign is set here, before the
        // ranges are compared.
        expected.deny = c.deny;
        const level_range parsed = level_range::parse(c.text);
        EXPECT_EQ(parsed, expected);
        EXPECT_EQ(parsed.describe(), c.described);
    }
    // Built from a branch alone, a range has no usable depths yet: it shows question marks and is
    // not valid.
    level_range unset(BRANCH_DUNGEON);
    EXPECT_EQ(unset.describe(), "D:??");
    EXPECT_FALSE(unset.is_valid());
}

// Errors are thrown as a plain std::string, so a handler for std::exception would miss them. A
// leading minus is no open start: "D:-4" is a bad depth, not 1 to 4. Branch names heed case, as
// "d" is unknown while "D" is the dungeon.
TEST(level_range, bad_texts_fail_with_their_messages) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"D:0", "Bad depth: 0"},
        {"D:5-3", "Bad depth: 5-3"},
        {"D:-4", "Bad depth: -4"},
        {"0", "Bad depth: 0"},
        {"Nowhere:2", "Unknown branch: 'Nowhere'"},
        {"d:2", "Unknown branch: 'd'"},
        {"", "Unknown branch: ''"},
        {"!", "Unknown branch: ''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            level_range::parse(c.text);
            // Reached only when parse returned; without it a bad text that parsed would pass
            // unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const std::string& error) {
            EXPECT_EQ(error, c.error);
        }
    }
}

TEST(level_range, places_match_ranges_and_maps) {
    // With no branch named, dungeon depths from 5 to 10 match, but the abyss does not.
    const level_range any = level_range::parse("5-10");
    EXPECT_TRUE(any.matches(level_id(BRANCH_DUNGEON, 5, LEVEL_DUNGEON)));
    EXPECT_FALSE(any.matches(level_id(BRANCH_DUNGEON, 11, LEVEL_DUNGEON)));
    EXPECT_FALSE(any.matches(level_id(LEVEL_ABYSS)));
    EXPECT_FALSE(level_range::parse("D").matches(level_id(LEVEL_PANDEMONIUM)));
    EXPECT_FALSE(level_range::parse("Lair").matches(level_id(BRANCH_DUNGEON, 3, LEVEL_DUNGEON)));

    // Depth 4 lies in D:1-10 only and is allowed; depth 5 lies in both ranges and the denial wins.
    // An empty list allows nothing.
    const std::vector<level_range> ranges = {level_range::parse("D:1-10"), level_range::parse("!D:5")};
    EXPECT_TRUE(level_ranges_allow(ranges, level_id(BRANCH_DUNGEON, 4, LEVEL_DUNGEON)));
    EXPECT_FALSE(level_ranges_allow(ranges, level_id(BRANCH_DUNGEON, 5, LEVEL_DUNGEON)));
    EXPECT_FALSE(level_ranges_allow({}, level_id(BRANCH_DUNGEON, 4, LEVEL_DUNGEON)));
    EXPECT_EQ(describe_level_ranges(ranges), "D:1-10, !D:5");
}

map_index_entry sample_entry() {
    map_index_entry entry;
    entry.name = "sample_vault";
    entry.defined_file = "dat/des/vaults.des";
    entry.defined_line = 321;
    entry.orient = 10;
    entry.chance = 25;
    entry.cache_position = 1007;
    entry.tags = " no_rotate ";
    entry.place = level_id(BRANCH_LAIR, 4, LEVEL_DUNGEON);
    entry.depths = {level_range::parse("D:2-8"), level_range::parse("!Lair:3-"), level_range::parse("1-3")};
    entry.prelude.set_file("dat/des/vaults.des");
    entry.prelude.add_line(300, "crate = 1");
    return entry;
}

TEST(map_index_entry, an_entry_comes_back_as_it_was_written) {
    const map_index_entry written = sample_entry();
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    written.write_index(file);
    std::rewind(file);
    map_index_entry read;
    read.depths = {level_range::parse("Orc")};  // emptied first
    read.read_index(file);
    std::fclose(file);

    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.defined_file, written.defined_file);
    EXPECT_EQ(read.defined_line, 321);
    EXPECT_EQ(read.orient, written.orient);
    EXPECT_EQ(read.chance, 25);
    EXPECT_EQ(read.cache_position, 1007);
    EXPECT_EQ(read.tags, " no_rotate ");
    EXPECT_EQ(read.place.branch, BRANCH_LAIR);
    EXPECT_EQ(read.place.depth, 4);
    EXPECT_EQ(read.depths, written.depths);
    EXPECT_EQ(read.prelude.chunk_text(), " crate = 1");
    EXPECT_EQ(read.prelude.first(), 300);
}

TEST(map_index_entry, an_unplaced_entry_is_never_written) {
    map_index_entry entry = sample_entry();
    entry.cache_position = 0;
    // The statement runs in a child process, so neither the closed stdin nor the exit reaches the
    // other tests.
    EXPECT_EXIT(
        {
            std::fclose(stdin);
            entry.write_index(std::tmpfile());
        },
        ::testing::ExitedWithCode(1), "Map sample_vault: can't write index - cache offset not set!");
}

TEST(map_index_entry, truncated_and_random_entries_fail_cleanly) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    sample_entry().write_index(file);
    // The entry was written from the start of the file, so the position now is its size in bytes.
    const long size = std::ftell(file);
    std::string bytes(size, '\0');
    std::rewind(file);
    ASSERT_EQ(std::fread(bytes.data(), 1, size, file), static_cast<std::size_t>(size));
    std::fclose(file);

    std::mt19937 rng(8109);
    // Stops one short of the size, since the whole entry would read well. At a cut of 6, one of
    // the bytes 0 to 5 is overwritten as well; cut 0 is left out there because a remainder by zero
    // is undefined.
    for (long cut = 0; cut < size; ++cut) {
        std::string damaged = bytes.substr(0, cut);
        if (cut % 3 == 0 && cut > 0)
            damaged[rng() % cut] = static_cast<char>(rng());
        std::FILE* part = std::tmpfile();
        std::fwrite(damaged.data(), 1, damaged.size(), part);
        std::rewind(part);
        map_index_entry entry;
        EXPECT_THROW(entry.read_index(part), save_format_error) << "cut at " << cut;
        std::fclose(part);
    }
}

}  // namespace
