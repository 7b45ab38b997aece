/*
 * Checks the binary form of the kill records by saving to and loading from temporary files. saved
 * and loaded convert between records and byte vectors, so a test can compare a round trip, patch
 * the version bytes or feed in hand-written data. The loading tests share one rule: a damaged file
 * raises save_format_error and leaves the caller's records as they were. A file of another version
 * is ignored without an error.
 */
#include "records/kills_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "save/save_format_error.h"

namespace {

// A temporary stream holding bytes, rewound for reading.
struct byte_stream {
    explicit byte_stream(const std::vector<unsigned char>& bytes = {}) : file(std::tmpfile()) {
        // An empty vector may have a null data pointer, so nothing is written for it; such a
        // stream serves as the target of a save.
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::rewind(file);
    }
    ~byte_stream() { std::fclose(file); }
    // A copy would close the same file twice.
    byte_stream(const byte_stream&) = delete;
    byte_stream& operator=(const byte_stream&) = delete;

    std::vector<unsigned char> contents() {
        // Besides going back to the start, this is the positioning call C requires between writing
        // and reading one stream.
        std::rewind(file);
        std::vector<unsigned char> bytes;
        // c has to be an int: as a char, a 0xFF byte could not be told from EOF.
        for (int c; (c = std::fgetc(file)) != EOF;)
            bytes.push_back(static_cast<unsigned char>(c));
        return bytes;
    }

    std::FILE* file;
};

std::vector<unsigned char> saved(const kill_records& records) {
    byte_stream stream;
    kills_save(records, stream.file);
    return stream.contents();
}

// Covers the edges of the stored fields: the full count 65535, the largest signed 16-bit
// experience 32767, place 0xFFFF, a kind with no places, an empty ghost name and a negative
// experience.
kill_records sample_records() {
    kill_records records;
    records.categories[kc_you].kinds[{14, km_none}] = {3, 20, {1, 2, 3}};
    records.categories[kc_you].kinds[{6, km_zombie}] = {65535, 32767, {0xFFFF}};
    records.categories[kc_you].ghosts.push_back({"The ghost of Ada", 120, 7});
    records.categories[kc_friend].kinds[{283, km_shapeshifter}] = {1, 0, {}};
    records.categories[kc_other].ghosts.push_back({"", -5, 9});
    return records;
}

bool same(const kill_records& a, const kill_records& b) {
    for (int c = 0; c < num_kill_categories; ++c)
        if (a.categories[c].kinds != b.categories[c].kinds || a.categories[c].ghosts != b.categories[c].ghosts)
            return false;
    return true;
}

// records is a copy that starts with whatever the caller passes, so the result also shows what the
// load left alone. A format error passes through to the test.
kill_records loaded(const std::vector<unsigned char>& bytes, kill_records records = {}) {
    byte_stream stream(bytes);
    kills_load(records, stream.file);
    return records;
}

}  // namespace

TEST(kills_file, records_come_back_as_they_were_saved) {
    const kill_records records = sample_records();
    const std::vector<unsigned char> bytes = saved(records);
    ASSERT_GE(bytes.size(), 2u);
    // The first two bytes are the major and minor version, 4 and 1.
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes[1], 1);
    EXPECT_TRUE(same(loaded(bytes), records));
}

TEST(kills_file, experience_keeps_its_low_sixteen_bits_and_long_names_are_cut) {
    kill_records records;
    records.categories[kc_you].kinds[{14, km_none}] = {1, 40000, {1}};
    records.categories[kc_you].ghosts.push_back({std::string(1500, 'x'), 1, 1});
    const kill_records back = loaded(saved(records));
    // The 16 stored bits are read back as signed, so 40000 returns as -25536.
    EXPECT_EQ(back.categories[kc_you].kinds.at({14, km_none}).exp, 40000 - 65536);
    // The writer cuts names at the same 1000 characters beyond which the reader refuses them.
    EXPECT_EQ(back.categories[kc_you].ghosts.at(0).name, std::string(1000, 'x'));
}

TEST(kills_file, another_version_leaves_the_records_as_they_were) {
    std::vector<unsigned char> bytes = saved(sample_records());
    kill_records before;
    before.categories[kc_other].kinds[{6, km_none}] = {2, 3, {4}};
    // An older major, a newer major and a newer minor version, none of which may throw.
    for (const auto& [major, minor] : {std::pair{3, 1}, std::pair{5, 1}, std::pair{4, 2}}) {
        SCOPED_TRACE(major * 10 + minor);
        bytes[0] = static_cast<unsigned char>(major);
        bytes[1] = static_cast<unsigned char>(minor);
        EXPECT_TRUE(same(loaded(bytes, before), before));
    }
}

TEST(kills_file, minor_version_zero_holds_only_the_players_own_kills) {
    kill_records mine;
    mine.categories[kc_you].kinds[{14, km_none}] = {2, 8, {1}};
    std::vector<unsigned char> bytes = saved(mine);
    bytes[1] = 0;
    // 2 version bytes, 4 for the number of kinds, 10 for type, modifier, kills, experience and
    // place count at two bytes each, 2 for the place and 2 for the ghost count: 20 in total. The
    // other categories are cut off, which minor version 0 has to accept.
    bytes.resize(2 + 4 + 10 + 2 + 2);  // the version, one list of one kind with one place
    kill_records before;
    before.categories[kc_friend].kinds[{6, km_none}] = {1, 1, {1}};
    const kill_records back = loaded(bytes, before);
    EXPECT_EQ(back.categories[kc_you].kinds.at({14, km_none}).kills, 2);
    // The friends' list is absent from such a file, so the one held before stays.
    EXPECT_EQ(back.categories[kc_friend].kinds.size(), 1u);
}

TEST(kills_file, a_count_type_or_name_out_of_range_is_refused) {
    struct row {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    // Numbers are stored high byte first: 0x01B7 is 439, one past the last valid type 438, and
    // 0x03E9 is 1001, one over the name limit. The other fields of a row are valid, so the named
    // one causes the refusal.
    const row rows[] = {
        {"negative kind count", {4, 1, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"huge kind count", {4, 1, 0x7F, 0, 0, 0}},
        {"monster type past the table", {4, 1, 0, 0, 0, 1, 0x01, 0xB7, 0, 0, 0, 1, 0, 1, 0, 0}},
        {"negative monster type", {4, 1, 0, 0, 0, 1, 0xFF, 0xFF, 0, 0, 0, 1, 0, 1, 0, 0}},
        {"modifier past shapeshifter", {4, 1, 0, 0, 0, 1, 0, 14, 0, 6, 0, 1, 0, 1, 0, 0}},
        {"negative place count", {4, 1, 0, 0, 0, 1, 0, 14, 0, 0, 0, 1, 0, 1, 0xFF, 0xFF}},
        {"negative ghost count", {4, 1, 0, 0, 0, 0, 0xFF, 0xFF}},
        {"ghost name over 1000 bytes", {4, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0x03, 0xE9}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        kill_records records = sample_records();
        byte_stream stream(r.bytes);
        EXPECT_THROW(kills_load(records, stream.file), save_format_error);
        // An error may come after some entries were read, so the load must not leave a partial
        // result in the caller's records.
        EXPECT_TRUE(same(records, sample_records()));
    }
}

TEST(kills_file, truncated_and_random_files_fail_cleanly) {
    const std::vector<unsigned char> whole = saved(sample_records());
    // Each proper prefix must be refused, from the empty file, which lacks even a version, to one
    // missing its last byte.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        kill_records records = sample_records();
        byte_stream stream(std::vector<unsigned char>(whole.begin(), whole.begin() + static_cast<long>(length)));
        EXPECT_THROW(kills_load(records, stream.file), save_format_error);
        EXPECT_TRUE(same(records, sample_records()));
    }
    std::mt19937 engine(38);
    for (int round = 0; round < 300; ++round) {
        // At least two bytes, so that the version can be patched in below. The fixed engine seed
        // repeats the same files on each run.
        std::vector<unsigned char> bytes(2 + engine() % 64);
        for (unsigned char& b : bytes)
            b = static_cast<unsigned char>(engine());
        bytes[0] = 4;
        // Minor 0 or 1 gets past the version check, so the random bytes reach the list reader.
        bytes[1] = static_cast<unsigned char>(engine() % 2);
        kill_records records;
        byte_stream stream(bytes);
        try {
            kills_load(records, stream.file);
        } catch (const save_format_error&) {
            // A refusal is a good outcome; files that load must hold types and modifiers within
            // range.
            continue;
        }
        for (const kill_category_list& list : records.categories)
            for (const auto& [key, tally] : list.kinds) {
                EXPECT_TRUE(key.type >= 0 && key.type < 439) << key.type;
                EXPECT_TRUE(key.modifier >= km_none && key.modifier <= km_shapeshifter) << key.modifier;
            }
    }
}
