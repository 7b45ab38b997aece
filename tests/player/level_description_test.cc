/*
 * Covers the text naming the current level, the wall a secret door imitates and whether a monster
 * counts as safe. The tests fill in the global player and level by hand and then ask one question,
 * so the answer depends on the fields set just before the call.
 */
#include "player/level_description.h"

#include <gtest/gtest.h>

#include "../support/build_paths.h"
#include "../support/global_reset.h"
#include "core/branch.h"
#include "core/hex_region.h"
#include "world/level_state.h"
#include "core/place.h"
#include "world/monster.h"
#include "options/command_line.h"
#include "world/player.h"
#include "player/rest_safety.h"
#include "player/secret_door.h"

namespace {

class place_texts : public clean_globals {};

// The type name is compared with its case: "bazaar" gives "- a Bazaar", but "Bazaar" falls through
// to the general portal text. Only the plain dungeon row carries a level number.
TEST_F(place_texts, level_descriptions_by_level_type_and_branch) {
    const struct {
        int level_type;
        const char* type_name;
        int branch;
        const char* text;
    } rows[] = {{LEVEL_PANDEMONIUM, "", 0, "- Pandemonium"},
                {LEVEL_ABYSS, "", 0, "- The Abyss"},
                {LEVEL_LABYRINTH, "", 0, "- a Labyrinth"},
                {LEVEL_PORTAL_VAULT, "bazaar", 0, "- a Bazaar"},
                {LEVEL_PORTAL_VAULT, "Bazaar", 0, "- a Portal Chamber"},
                {LEVEL_DUNGEON, "", BRANCH_DUNGEON, "1 of the Dungeon"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        you.level_type = row.level_type;
        you.level_type_name = row.type_name;
        you.branch = row.branch;
        EXPECT_EQ(level_description(), row.text);
    }
    // A branch of a single level is described by its long name without a number. The loop takes
    // the first such branch from the table, so the test does not depend on which one that is.
    for (int b = 0; b < NUM_BRANCHES; ++b) {
        if (branches[b].depth != 1)
            continue;
        you.level_type = LEVEL_DUNGEON;
        you.branch = b;
        // The player's depth counts from the top of the dungeon, so level 1 of the branch has to
        // be converted first.
        you.depth = absolute_depth(b, 1);
        EXPECT_EQ(level_description(), std::string("- ") + branches[b].long_name);
        break;
    }
}

TEST_F(place_texts, a_secret_door_looks_like_its_lowest_wall_neighbour) {
    const hex_pos door(55, 55);
    EXPECT_EQ(secret_door_appearance(55, 55), 1);
    // East gets 4 and northwest gets 2, and the answer is 2: the lowest value wins, not the first
    // neighbour that was set.
    current_level.feature_grid((door + hex_dir_east).cell) = static_cast<dungeon_feature_type>(4);
    current_level.feature_grid((door + hex_dir_northwest).cell) = static_cast<dungeon_feature_type>(2);
    EXPECT_EQ(secret_door_appearance(55, 55), 2);
    // At the edge of the arrays the missing neighbours are skipped.
    EXPECT_EQ(secret_door_appearance(0, 0), 1);
}

TEST_F(place_texts, friends_are_safe) {
    // The user's interpreter starts with its scripts from the data directory.
    startup_environment.data_dir = std::string(quarn_source_dir) + "/dat";
    monsters m;
    m.type = 14;
    EXPECT_FALSE(mon_is_safe(m, false));
    // Nothing else changes between the two calls, so the attitude alone turns the answer from
    // unsafe to safe.
    m.attitude = ATT_FRIENDLY;
    EXPECT_TRUE(mon_is_safe(m, false));
}

}  // namespace
