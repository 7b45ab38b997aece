/*
 * Builds a character file in memory, finds its chunks, and then cuts or alters the bytes to test
 * how the tagged reader reacts. A file is two version bytes followed by chunks, each with a two
 * byte id, a four byte length and its data. The version must be read first, since it leaves the
 * stream at the first chunk. The low-level reader throws on a missing tag, while the restore
 * functions end the program and so run in a child. The last test rebuilds monster attitudes
 * directly in the global level, without a file.
 */
#include "save/game/tagged_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "world/level_state.h"
#include "monsters/monster_enchantments.h"
#include "world/player.h"
#include "save/game/character_file.h"
#include "save/file_marshall.h"
#include "../../support/ending_child.h"
#include "../../support/global_reset.h"
#include "../../support/temp_directory.h"

namespace {

class tagged_file : public clean_globals {};

// A stream over the bytes.
struct byte_stream {
    // An empty vector gets one zero byte, because fmemopen may refuse a size of 0. Such a stream
    // therefore holds one byte, not none.
    explicit byte_stream(std::vector<unsigned char> b) : bytes(std::move(b)) {
        if (bytes.empty())
            bytes.push_back(0);
        file = fmemopen(bytes.data(), bytes.size(), "rb");
    }
    // Lets the stream end before the bytes do, as if the file had been cut. The size must not be
    // larger than the vector.
    byte_stream(std::vector<unsigned char> b, std::size_t size) : bytes(std::move(b)) {
        file = fmemopen(bytes.data(), size, "rb");
    }
    // The stream reads straight from the vector, so it is closed here, before the members are
    // destroyed.
    ~byte_stream() { std::fclose(file); }
    std::vector<unsigned char> bytes;
    std::FILE* file;
};

// Writes the current global player state to a temporary file and reads it back as bytes.
std::vector<unsigned char> character_file_bytes() {
    std::FILE* file = std::tmpfile();
    write_tagged_file(file, TAG_MAJOR_VERSION, TAG_MINOR_VERSION, TAGTYPE_PLAYER);
    std::rewind(file);
    std::vector<unsigned char> bytes;
    // The int keeps a byte of 255 apart from EOF.
    for (int c; (c = std::fgetc(file)) != EOF;)
        bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(file);
    return bytes;
}

// The offsets of the chunk headers after the version bytes.
std::vector<std::size_t> chunk_offsets(const std::vector<unsigned char>& bytes) {
    std::vector<std::size_t> offsets;
    // Starts behind the two version bytes and steps over six header bytes plus the big-endian
    // length. A chunk at 2 with length 10 puts the next one at 2 + 6 + 10 = 18. The loop stops
    // when fewer than six bytes are left for a header.
    for (std::size_t at = 2; at + 6 <= bytes.size();) {
        offsets.push_back(at);
        at += 6 + (bytes[at + 2] << 24 | bytes[at + 3] << 16 | bytes[at + 4] << 8 | bytes[at + 5]);
    }
    return offsets;
}

TEST_F(tagged_file, the_kinds_expect_their_tags) {
    const struct {
        int type;
        std::vector<int> tags;
    } kinds[] = {
        {TAGTYPE_PLAYER, {1, 2, 3, 9}}, {TAGTYPE_LEVEL, {4, 5, 6, 8}}, {TAGTYPE_GHOST, {7}}, {TAGTYPE_PLAYER_NAME, {1}}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        unsigned char expected[NUM_TAGS];
        // Fills one entry for each tag: 1 where the kind of file needs it, 255 where it does not.
        expected_tags_for_file(expected, kind.type);
        for (int tag = 0; tag < NUM_TAGS; ++tag) {
            const bool wanted = std::find(kind.tags.begin(), kind.tags.end(), tag) != kind.tags.end();
            EXPECT_EQ(expected[tag], wanted ? 1 : 255) << tag;
        }
    }
}

TEST_F(tagged_file, a_character_file_holds_its_chunks_in_order_with_an_empty_transit_map) {
    const std::vector<unsigned char> bytes = character_file_bytes();
    const std::vector<std::size_t> offsets = chunk_offsets(bytes);
    // An ASSERT, because offsets[3] is used further down.
    ASSERT_EQ(offsets.size(), 4u);
    std::vector<int> ids;
    for (std::size_t at : offsets)
        ids.push_back(bytes[at] << 8 | bytes[at + 1]);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 9}));
    // Tag 9 with no monster in transit: a long count of 0.
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + offsets[3], bytes.end()),
              (std::vector<unsigned char>{0, 9, 0, 0, 0, 4, 0, 0, 0, 0}));
}

TEST_F(tagged_file, missing_and_unexpected_chunks) {
    const std::vector<unsigned char> bytes = character_file_bytes();
    const std::vector<std::size_t> offsets = chunk_offsets(bytes);

    // Without tag 9.
    {
        // The stream ends just where the header of tag 9 would begin, so the first three chunks
        // are whole and the loss shows only at the end of the file.
        byte_stream in(bytes, offsets[3]);
        int major = 0, minor = 0;
        ASSERT_TRUE(read_version_header(in.file, major, minor));
        try {
            read_tagged_file(in.file, TAGTYPE_PLAYER, minor);
            ADD_FAILURE() << "a missing tag 9 was accepted";
        } catch (const missing_tag_error& e) {
            EXPECT_STREQ(e.what(), "Tag 9 is missing;  file is likely corrupt.");
        }
    }
    // Read as a character summary: tag 1 only, nothing missing, even from a file cut after it.
    {
        you.experience = 0;
        // Cut three bytes into the header of the second chunk. The final position must be
        // offsets[1], which shows that reading stopped right after chunk 1 and never touched the
        // broken header.
        byte_stream in(bytes, offsets[1] + 3);
        int major = 0, minor = 0;
        read_version_header(in.file, major, minor);
        EXPECT_NO_THROW(read_tagged_file(in.file, TAGTYPE_PLAYER_NAME, minor));
        EXPECT_EQ(std::ftell(in.file), static_cast<long>(offsets[1]));
    }
    // A chunk id of 12 ends the reading there.
    {
        std::vector<unsigned char> twelve = bytes;
        // Changes the low byte of the third chunk's id, turning 3 into 12. Chunk 9 behind it is
        // then not reached either, but the message names 3, the first one missing.
        twelve[offsets[2] + 1] = 12;
        byte_stream in(twelve);
        int major = 0, minor = 0;
        read_version_header(in.file, major, minor);
        try {
            read_tagged_file(in.file, TAGTYPE_PLAYER, minor);
            ADD_FAILURE() << "reading went past chunk 12";
        } catch (const missing_tag_error& e) {
            EXPECT_STREQ(e.what(), "Tag 3 is missing;  file is likely corrupt.");
        }
    }
}

TEST_F(tagged_file, a_missing_tag_ends_the_program_with_its_message) {
    const std::vector<unsigned char> bytes = character_file_bytes();
    const std::size_t cut = chunk_offsets(bytes)[3];
    ending_child child(
        [&] {
            byte_stream in(bytes, cut);
            int major = 0, minor = 0;
            read_version_header(in.file, major, minor);
            restore_save_tags(in.file, major, minor);
        },
        false);
    EXPECT_EQ(child.exit_code(), 255);
    EXPECT_NE(child.all_written().find("Tag 9 is missing;  file is likely corrupt.: "), std::string::npos);

    ending_child old_version(
        [&] {
            byte_stream in(bytes);
            // The stream holds a character file, which does not matter here: the refusal comes
            // from the version passed in, 2 and 7.
            restore_level_tags(in.file, 2, 7);
        },
        false);
    EXPECT_EQ(old_version.exit_code(), 255);
    EXPECT_NE(old_version.all_written().find("Sorry, this release cannot read a v2.7 level file."), std::string::npos);
}

TEST_F(tagged_file, version_headers) {
    // The rows cover a right version, a wrong major, and a header cut short. The last gives -1 for
    // both numbers, the values they start with, so a failed read leaves them alone. For bones, a
    // file that starts with letters counts as version 0.0 and is accepted.
    const struct {
        std::vector<unsigned char> bytes;
        bool bones;
        bool result;
        int major;
        int minor;
    } cases[] = {
        {{3, 2}, false, true, 3, 2},
        {{4, 0}, false, false, 4, 0},
        {{3}, false, false, -1, -1},
        {{'a', 'b', 'c'}, true, true, 0, 0},  // the untagged bones format
        {{3, 1}, true, true, 3, 1},
        {{4, 2}, true, false, 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.bytes[0]) << (c.bones ? " bones" : ""));
        byte_stream in(c.bytes, c.bytes.size());
        int major = -1, minor = -1;
        EXPECT_EQ(c.bones ? read_bones_version_header(in.file, major, minor) : read_version_header(in.file, major, minor),
                  c.result);
        EXPECT_EQ(major, c.major);
        EXPECT_EQ(minor, c.minor);
        // The bytes looked at in an untagged file are already data, so the stream must be back at
        // 0 for the reader that follows.
        if (c.bones && c.major == 0) {
            EXPECT_EQ(std::ftell(in.file), 0);  // rewound
        }
    }
}

TEST_F(tagged_file, a_missing_attitude_tag_is_rebuilt_from_the_old_behaviours) {
    // Several old numbers fold into one new behaviour: 1 and 6 become seek, 3 and 10 flee, 2, 4
    // and 7 wander. Old 7 also means friendly, unless the monster is charmed, which makes it
    // hostile. The created-friendly flag gives a friendly attitude whatever the old 2 would say.
    const struct {
        int behaviour;
        unsigned flags;
        bool charmed;
        int new_behaviour;
        int attitude;
    } cases[] = {
        {0, 0, false, BEH_SLEEP, ATT_HOSTILE},  {1, 0, false, BEH_SEEK, ATT_HOSTILE},
        {6, 0, false, BEH_SEEK, ATT_HOSTILE},   {3, 0, false, BEH_FLEE, ATT_HOSTILE},
        {10, 0, false, BEH_FLEE, ATT_HOSTILE},  {2, 0, false, BEH_WANDER, ATT_HOSTILE},
        {4, 0, false, BEH_WANDER, ATT_HOSTILE}, {7, 0, false, BEH_WANDER, ATT_FRIENDLY},
        {7, 0, true, BEH_WANDER, ATT_HOSTILE},  {2, MF_CREATED_FRIENDLY, false, BEH_WANDER, ATT_FRIENDLY},
    };
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        monsters& mon = current_level.mons[i];
        mon.type = 10;
        mon.behaviour = cases[i].behaviour;
        mon.flags = cases[i].flags;
        // Foe and memory start with values that differ from the expected NO_MONSTER and 0, so the
        // reset can be seen.
        mon.foe = FOE_PLAYER;
        mon.foe_memory = 9;
        if (cases[i].charmed)
            mon.enchantments[ench_charm] = monster_enchantment(ench_charm, 1, 0, 100);
    }
    // Type -1 marks an empty slot. Its old behaviour 6 would be changed to seek in a living
    // monster, so a 6 afterwards proves that the slot was skipped.
    current_level.mons[20].type = -1;
    current_level.mons[20].behaviour = 6;
    handle_missing_tag(TAG_MONSTER_ATTITUDES, TAG_MINOR_VERSION);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(current_level.mons[i].behaviour, cases[i].new_behaviour);
        EXPECT_EQ(current_level.mons[i].attitude, cases[i].attitude);
        EXPECT_EQ(current_level.mons[i].foe, NO_MONSTER);
        EXPECT_EQ(current_level.mons[i].foe_memory, 0);
    }
    EXPECT_EQ(current_level.mons[20].behaviour, 6);  // an empty slot is left alone
}

}  // namespace
