/*
 * Checks that a character file restores the game state and that a bad file yields an error text.
 * The state lives in globals: make_rich_character fills them, saved_bytes writes them to char.sav
 * and returns the bytes, and after reset_all_globals a read must fill them again. Both read
 * functions return an empty string for success. The damage tests alter a copy of good bytes and
 * read it from memory through read_bytes, without touching the file.
 */
#include "save/game/character_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/branch.h"
#include "core/text_helpers.h"
#include "monsters/monster_transit.h"
#include "world/player.h"
#include "save/game/tagged_file.h"
#include "../../support/global_reset.h"
#include "../../support/rich_character.h"
#include "../../support/temp_directory.h"

namespace {

class character_file : public clean_globals {
protected:
    // The file of the current state.
    std::vector<unsigned char> saved_bytes() {
        const std::string file = dir.path + "char.sav";
        std::string error;
        EXPECT_TRUE(write_character_file(file, &error)) << error;
        return file_bytes(file);
    }

    // What reading the bytes says; the game state is left as the read left it.
    static std::string read_bytes(const std::vector<unsigned char>& bytes) {
        // fmemopen takes a buffer that is not const, so the caller's bytes are copied.
        std::vector<unsigned char> copy = bytes;
        if (copy.empty())
            copy.push_back(0);  // fmemopen needs a buffer; the size below is what counts
        std::FILE* file = fmemopen(copy.data(), bytes.size(), "rb");
        // Some C libraries refuse a size of zero. The text returned then is not empty, so the
        // truncation test counts length 0 as an error either way.
        if (!file)
            return "fmemopen failed";
        std::string error = read_character_stream(file, "char.sav");
        std::fclose(file);
        return error;
    }

    temp_directory dir;
};

TEST_F(character_file, a_rich_character_comes_back_unchanged) {
    make_rich_character();
    const std::vector<unsigned char> first = saved_bytes();
    ASSERT_GT(first.size(), 100u);
    // The file opens with major version 3 and minor version 2. The first chunk follows: a two-byte
    // tag, a four-byte length, and its data from offset 8.
    EXPECT_EQ(first[0], 3);
    EXPECT_EQ(first[1], 2);
    EXPECT_EQ(first[2], 0);  // tag 1 comes first
    EXPECT_EQ(first[3], 1);

    // Without the reset, values still in memory would pass the checks even if the read restored
    // nothing.
    reset_all_globals();
    ASSERT_EQ(read_character_file(dir.path + "char.sav"), "");

    // Each table reached its owner, not only the bytes.
    EXPECT_STREQ(you.player_name, "Sir Bob the Twice-Saved");
    EXPECT_EQ(you.level_type_name, "bazaar");
    EXPECT_EQ(you.grid_pos, coord_def(40, 50));
    EXPECT_EQ(you.spell_no, 3);
    EXPECT_EQ(you.hit_points_regeneration, 37);
    EXPECT_EQ(you.elapsed_time, 12345.5);
    EXPECT_EQ(you.real_time, -1);
    EXPECT_EQ(you.inventory[3].inscription, std::string(79, 'i'));
    EXPECT_EQ(you.inventory[3].link, 3);
    EXPECT_EQ(you.inventory[51].pack_letter, 'Z');
    EXPECT_EQ(you.inventory[51].x, -1);
    EXPECT_EQ(get_kind_id_state(ICLASS_WAND, 4), ID_KNOWN);
    EXPECT_TRUE(get_unrandart_created(52));
    EXPECT_EQ(branches[BRANCH_LAIR].start_depth, 9);
    EXPECT_TRUE(levels_seen[49][22]);
    EXPECT_EQ(overview_shops.size(), 1u);
    EXPECT_EQ(you.global_info.kills[1], 33);
    EXPECT_EQ(you.branch_info[BRANCH_LAIR].turns, 444);
    EXPECT_EQ(you.uniq_map_names.count(std::string(999, 'm')), 1u);
    EXPECT_GT(you.total_skill_points, 0);
    EXPECT_TRUE(monster_transit_lists.empty());

    // And everything the file holds is written again byte for byte.
    EXPECT_EQ(saved_bytes(), first);
}

TEST_F(character_file, fields_are_cut_where_their_readers_keep_less) {
    std::strcpy(you.player_name, std::string(29, 'n').c_str());
    // Of these 100 characters 79 come back, while the 29 of the player name survive whole.
    you.inventory[0] = rich_pack_item(ICLASS_WEAPON, 1, 1, std::string(100, 'i').c_str());
    you.inventory[10] = item_record();  // an empty slot of class 100
    you.real_time = 10;
    // Writing adds the time since start_time to real_time: 10 + 5 gives 15, or more if the clock
    // moves on during the test, hence the "at least" below.
    you.start_time = std::time(nullptr) - 5;
    saved_bytes();
    reset_all_globals();
    ASSERT_EQ(read_character_file(dir.path + "char.sav"), "");
    EXPECT_EQ(std::strlen(you.player_name), 29u);
    EXPECT_EQ(you.inventory[0].inscription, std::string(79, 'i'));
    EXPECT_GE(you.real_time, 15);  // the clock was brought up to date before writing
    EXPECT_EQ(you.spell_no, 0);
    // An empty slot comes back as ICLASS_NONE, with the letter that belongs to its index.
    EXPECT_EQ(you.inventory[10].item_class, ICLASS_NONE);
    EXPECT_EQ(you.inventory[10].pack_letter, index_to_letter(10));
}

TEST_F(character_file, a_failed_save_is_reported_and_keeps_the_old_file) {
    make_rich_character();
    const std::vector<unsigned char> old = saved_bytes();
    // More followers than one chunk of the save buffer holds.
    monster_transit_list& crowd = monster_transit_lists[level_id(BRANCH_DUNGEON, 2, LEVEL_DUNGEON)];
    crowd.resize(1000);
    std::string error;
    // The target is the path of the good save, so a writer that worked in place would have
    // destroyed the old bytes by the time tag 9 fails.
    EXPECT_FALSE(write_character_file(dir.path + "char.sav", &error));
    EXPECT_NE(error.find("Tag 9 cannot be saved"), std::string::npos) << error;
    EXPECT_EQ(file_bytes(dir.path + "char.sav"), old);
    EXPECT_EQ(dir.file_names(), std::vector<std::string>{"char.sav"});
}

TEST_F(character_file, monsters_in_transit_come_back_with_their_destinations) {
    make_rich_character();
    const level_id lair(BRANCH_LAIR, 10, LEVEL_DUNGEON);
    monster_transit_lists[lair].emplace_back();
    monster_transit_lists[lair].back().monster.type = 33;
    monster_transit_lists[lair].back().monster.speed = 10;
    // A second destination, so that the lists must come back under their own keys and not merged
    // into one.
    monster_transit_lists[level_id(BRANCH_DUNGEON, 2, LEVEL_DUNGEON)].emplace_back();
    saved_bytes();

    reset_all_globals();
    ASSERT_EQ(read_character_file(dir.path + "char.sav"), "");
    ASSERT_EQ(monster_transit_lists.size(), 2u);
    ASSERT_NE(monster_transit_list_for(lair), nullptr);
    EXPECT_EQ(monster_transit_list_for(lair)->front().monster.type, 33);
}

TEST_F(character_file, damaged_files_give_a_clear_error_and_never_break_the_reader) {
    make_rich_character();
    const std::vector<unsigned char> good = saved_bytes();

    // Every truncation: the end of a chunk's data or of its header means a missing tag.
    for (std::size_t length = 0; length < good.size(); ++length) {
        const std::string error = read_bytes(std::vector<unsigned char>(good.begin(), good.begin() + length));
        ASSERT_NE(error, "") << length;
    }

    // Corrupted bytes and random files: an error or a successful read, never a crash.
    std::mt19937 rng(29);
    // The globals are not reset between rounds, so a read also has to cope with whatever an
    // earlier damaged one left. The result is ignored because a changed byte may be legal, such as
    // another letter in a name.
    for (int round = 0; round < 400; ++round) {
        std::vector<unsigned char> bad = good;
        const int flips = 1 + static_cast<int>(rng() % 4);
        for (int i = 0; i < flips; ++i)
            bad[rng() % bad.size()] = static_cast<unsigned char>(rng());
        read_bytes(bad);
    }
    for (int round = 0; round < 200; ++round) {
        std::vector<unsigned char> noise(rng() % 600);
        for (unsigned char& b : noise)
            b = static_cast<unsigned char>(rng());
        // Even rounds get the version 3, 2; other noise will mostly be turned away at the version
        // and so would hardly test the chunk reader.
        if (noise.size() >= 2 && round % 2 == 0) {
            noise[0] = 3;  // a plausible header now and then, so that chunks are read
            noise[1] = 2;
        }
        read_bytes(noise);
    }
}

TEST_F(character_file, bad_values_name_what_is_wrong) {
    make_rich_character();
    const std::vector<unsigned char> good = saved_bytes();
    const int tag1_length = good[4] << 24 | good[5] << 16 | good[6] << 8 | good[7];
    const std::size_t tag1_data = 8;
    // A string is a two-byte length and its characters. "Sir Bob the Twice-Saved" has 23, so this
    // is 25 and the god lies at offset 8 + 25 = 33. It is computed before the damaged reads, which
    // may overwrite you.player_name.
    const std::size_t name_bytes = 2 + std::strlen(you.player_name);
    // Each case replaces one byte. Offset 4 is the high byte of the first chunk's length, so 0x7F
    // asks for over two billion bytes; offset 2 is the high byte of its tag, so 0x40 turns tag 1
    // into 0x4001 and tag 1 is not found.
    const struct {
        const char* name;
        std::size_t offset;
        unsigned char value;
        const char* error;
    } cases[] = {
        {"a god past the table", tag1_data + name_bytes, 99, "bad god: 99"},
        {"a chunk longer than the save buffer", 4, 0x7F, "more than the save buffer holds"},
        {"a chunk id beyond the tags", 2, 0x40, "Tag 1 is missing"},
        {"another major version", 0, 4, "cannot read a v4.2 savefile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> bad = good;
        bad[c.offset] = c.value;
        EXPECT_NE(read_bytes(bad).find(c.error), std::string::npos) << read_bytes(bad);
    }
    // A table count above its table.
    std::vector<unsigned char> bad = good;
    // For this character the sum is 8 + 25 + 14 + 2 + 6 + 3 + 4 = 62, where 2 + 6 is "bazaar" with
    // its length. Fields added or resized before the count shift it; the assertion that the byte
    // is 10 catches most such changes.
    const std::size_t equipment_count = tag1_data + name_bytes + 14 + 2 + std::strlen("bazaar") + 3 + 4;
    ASSERT_EQ(bad[equipment_count], 10);
    bad[equipment_count] = 11;
    EXPECT_NE(read_bytes(bad).find("11 entries for the 10 equipment slots"), std::string::npos) << read_bytes(bad);
    EXPECT_GT(tag1_length, 0);
}

}  // namespace
