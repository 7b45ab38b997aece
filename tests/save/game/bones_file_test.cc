/*
 * Checks how a death is stored as a bones file and how a later level takes its ghost from there.
 * save_ghost writes the file for the current player and depth; load_ghost reads it, places the
 * ghost among the monsters of current_level and removes the file. Both find it through
 * bones_file_name, which SetUp points into a temporary directory. Between the two calls the tests
 * change the globals or the bytes on disk.
 */
#include "save/game/bones_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "world/level_state.h"
#include "world/monster_species.h"
#include "options/option_values.h"
#include "world/player.h"
#include "save/game/ghost_records.h"
#include "../../support/global_reset.h"
#include "../../support/headless_console.h"
#include "../../support/printed_messages.h"
#include "../../support/temp_directory.h"

namespace {

class bones_file : public clean_globals {
protected:
    void SetUp() override {
        // The base class goes first, so that the values below are set on top of its state.
        clean_globals::SetUp();
        current_options.save_dir = dir.path;
        current_options.show_more_prompts = false;
        std::strcpy(you.player_name, "Dead Dora");
        you.hp_max = 50;
        you.depth = 5;  // Dungeon level 6: the new ghost alone
        current_level.feature_grid.init(dungeon_feature_type{67});
        // An empty cell needs NO_MONSTER, because 0 is a valid slot number: the first ghost gets
        // it.
        current_level.monster_grid.init(NO_MONSTER);
    }

    bool bones_exist() const { return std::filesystem::exists(bones_file_name()); }

    int ghosts_on_level() const {
        int n = 0;
        for (const monsters& mon : current_level.mons)
            n += mon.type == MONS_PLAYER_GHOST;
        return n;
    }

    temp_directory dir;
};

TEST_F(bones_file, a_death_leaves_bones_that_a_new_level_turns_into_its_ghost) {
    save_ghost();
    // you.depth counts from 0, so depth 5 gives the 06 in the name.
    EXPECT_EQ(bones_file_name(), dir.path + "bones.06a");
    ASSERT_TRUE(bones_exist());
    level_ghosts.clear();

    // With the record list emptied and the player renamed, the name "Dead Dora" can reach the
    // ghost only through the file.
    std::strcpy(you.player_name, "Next Ned");
    ASSERT_TRUE(load_ghost());
    EXPECT_FALSE(bones_exist());  // used once
    ASSERT_EQ(ghosts_on_level(), 1);
    const monsters& ghost = current_level.mons[0];
    ASSERT_TRUE(ghost.ghost);
    EXPECT_EQ(ghost.ghost->name, "Dead Dora");
    EXPECT_EQ(ghost.max_hit_points, 50);
    EXPECT_EQ(current_level.monster_grid(ghost.pos()), 0);
    EXPECT_TRUE(level_ghosts.empty());
}

TEST_F(bones_file, shallow_levels_and_the_undead_leave_no_bones_unless_forced) {
    struct row {
        const char* name;
        int depth, level_type, undead;
        bool force, written;
    };
    // The last row combines the first level with an undead player, so force has to override both
    // refusals.
    const row rows[] = {
        {"first level", 0, LEVEL_DUNGEON, 0, false, false},
        {"second level, Abyss", 1, LEVEL_ABYSS, 0, false, false},
        {"third level", 2, LEVEL_DUNGEON, 0, false, true},
        {"undead", 5, LEVEL_DUNGEON, 2, false, false},
        {"forced on the first level", 0, LEVEL_DUNGEON, 2, true, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        you.depth = r.depth;
        you.level_type = r.level_type;
        you.undead_state = r.undead;
        save_ghost(r.force);
        EXPECT_EQ(bones_exist(), r.written);
        // Existing bones are not replaced, and the first and last rows share depth 0, so a file
        // left behind would spoil a later check. It must go before the next row changes the depth,
        // on which the name depends.
        std::filesystem::remove(bones_file_name());
    }
}

TEST_F(bones_file, existing_bones_are_never_replaced) {
    write_file_bytes(bones_file_name(), {'k', 'e', 'e', 'p'});
    save_ghost();
    EXPECT_EQ(file_bytes(bones_file_name()), (std::vector<unsigned char>{'k', 'e', 'e', 'p'}));
}

TEST_F(bones_file, a_level_without_free_slots_drops_the_ghosts_with_the_file) {
    save_ghost();
    // Filling slots 0 to 189 is enough to leave the ghost no place: slot 190 is free but must stay
    // unused. The load still counts as a success and uses up the file.
    for (int slot = 0; slot < 190; ++slot)
        current_level.mons[slot].type = 20;
    EXPECT_TRUE(load_ghost());
    EXPECT_FALSE(bones_exist());
    EXPECT_EQ(ghosts_on_level(), 0);
    EXPECT_EQ(current_level.mons[190].type, -1);
}

TEST_F(bones_file, damaged_bones_are_skipped_and_never_end_the_program) {
    save_ghost();
    const std::vector<unsigned char> good = file_bytes(bones_file_name());
    ASSERT_GT(good.size(), 8u);
    struct row {
        const char* name;
        std::vector<unsigned char> bytes;
        bool kept;
    };
    // A readable file starts with 3, 2. The "trailing bytes" row must stay last in this list,
    // because the insertion below goes to rows.back().
    std::vector<row> rows = {
        {"empty", {}, true},
        {"one byte", {3}, true},
        {"another major version", {4, 2, 0, 7}, true},
        {"older format", {'B', 'o', 'n', 'e', 's'}, false},
        {"another minor version", {3, 1, 0, 7, 0, 0, 0, 2, 0, 0}, false},
        {"no chunk", {3, 2}, true},
        {"trailing bytes", good, true},
    };
    // A chunk header that names no tag, then a byte more.
    rows.back().bytes.insert(rows.back().bytes.end(), {0, 0, 0, 0, 0, 0, 9});
    for (std::size_t length = 2; length < good.size(); ++length)
        rows.push_back({"truncated", std::vector<unsigned char>(good.begin(), good.begin() + static_cast<long>(length)), true});
    std::mt19937 rng(11);
    for (int round = 0; round < 100; ++round) {
        std::vector<unsigned char> bad = good;
        // The first two bytes are spared, so the version check passes and the damage reaches the
        // chunks. The new value may equal the old one or do no harm, which is why "random" rows
        // have no expected result.
        bad[2 + rng() % (bad.size() - 2)] = static_cast<unsigned char>(rng());
        rows.push_back({"random", bad, true});
    }
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        write_file_bytes(bones_file_name(), r.bytes);
        const bool read = load_ghost();
        if (std::string(r.name) != "random") {
            EXPECT_FALSE(read);
            EXPECT_EQ(bones_exist(), r.kept);
            EXPECT_EQ(ghosts_on_level(), 0);
        }
        // A random row may load after all and place a ghost, which would upset the count of 0 in
        // the rows after it.
        for (monsters& mon : current_level.mons)
            mon = monsters();
        current_level.monster_grid.init(NO_MONSTER);
    }
}

TEST_F(bones_file, bones_that_cannot_be_written_cost_a_message) {
    const headless_console console;  // the messages need a console
    current_options.show_more_prompts = false;
    current_options.save_dir = dir.path + "missing/dir/";
    save_ghost();
    EXPECT_FALSE(bones_exist());
    EXPECT_TRUE(newest_message_is("Error creating ghost file: " + dir.path + "missing/dir/bones.06a"))
        << testing::PrintToString(printed_messages());
}

}  // namespace
