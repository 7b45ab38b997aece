/*
 * Checks on which levels a player may steer a teleport, who is told about a refusal, and how a
 * carried rune is recognised. The first two tests are tables whose rows hold small functions that
 * change the global player and level. Each loop resets the globals before it runs a row's
 * function, so no row inherits a branch, an item or a monster from the one before. The fixture's
 * helpers give the rows a short way to reach the bottom of a branch or to carry its rune.
 */
#include "magic/teleport_control.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "core/branch.h"
#include "world/level_state.h"
#include "core/place.h"
#include "items/item_kinds.h"
#include "world/monster_type_ids.h"
#include "names/mutation_type.h"
#include "world/player.h"
#include "ui/message_state.h"

namespace {
constexpr int sparkling_fountain = 202;
const char* const refusal = "A powerful magic prevents control of your teleportation.";

class teleport_control : public clean_globals {
protected:
    // The last level of a branch, by its number of levels below its start.
    static void on_last_level_of(int branch) {
        you.branch = branch;
        // The branch table counts levels within the branch, while the player's depth is absolute,
        // so the number has to be converted. Tests that want the level above the bottom decrease
        // the depth afterwards.
        you.depth = absolute_depth(branch, branches[branch].depth);
    }
    static void carry_rune(int rune) {
        // Runes share one item kind and differ in the plus field, which uses the branch number as
        // the rune's identity.
        you.inventory[5] = make_item(ICLASS_MISC, 21, {.plus = rune});
    }
};

TEST_F(teleport_control, the_levels_that_forbid_control) {
    struct row {
        const char* name;
        std::function<void()> setup;
        bool allowed;
    };
    // Several rows come in pairs that differ in one condition. The fountain forbids control at
    // column 106 but not at 107, which marks the edge of the area that counts. The Tomb depends on
    // its own rune, and the rune of Dis does not serve there. Dis and Tartarus are tried on their
    // last level, and Gehenna one level higher, where no rune is asked for.
    const row rows[] = {
        {"the Dungeon", [] {}, true},
        {"a labyrinth", [] { you.level_type = LEVEL_LABYRINTH; }, false},
        {"the Abyss", [] { you.level_type = LEVEL_ABYSS; }, false},
        {"Pandemonium", [] { you.level_type = LEVEL_PANDEMONIUM; }, true},
        {"Elf bottom with its fountain",
         [] { on_last_level_of(BRANCH_ELVEN_HALLS); current_level.feature_grid[50][106] = dungeon_feature_type(sparkling_fountain); },
         false},
        {"Elf bottom, fountain at the edge",
         [] { on_last_level_of(BRANCH_ELVEN_HALLS); current_level.feature_grid[50][107] = dungeon_feature_type(sparkling_fountain); },
         true},
        {"Elf above the bottom with a fountain",
         [] {
             on_last_level_of(BRANCH_ELVEN_HALLS);
             // One level above the bottom, even a fountain well inside the map does not matter.
             --you.depth;
             current_level.feature_grid[50][50] = dungeon_feature_type(sparkling_fountain);
         },
         true},
        {"Slime with the royal jelly",
         [] { you.branch = BRANCH_SLIME_PITS; current_level.mons[3].type = MONS_ROYAL_JELLY; }, false},
        {"Slime without it", [] { you.branch = BRANCH_SLIME_PITS; }, true},
        {"Tomb without its rune", [] { you.branch = BRANCH_TOMB; }, false},
        {"Tomb with its rune", [] { you.branch = BRANCH_TOMB; carry_rune(BRANCH_TOMB); }, true},
        {"Tomb with another rune", [] { you.branch = BRANCH_TOMB; carry_rune(BRANCH_DIS); }, false},
        {"Dis bottom without its rune", [] { on_last_level_of(BRANCH_DIS); }, false},
        {"Tartarus bottom with its rune", [] { on_last_level_of(BRANCH_TARTARUS); carry_rune(BRANCH_TARTARUS); }, true},
        {"Gehenna above the bottom", [] { on_last_level_of(BRANCH_GEHENNA); --you.depth; }, true},
        {"Vav bottom before the Orb", [] { on_last_level_of(BRANCH_VAV); }, false},
        {"Vav bottom with the Orb", [] { on_last_level_of(BRANCH_VAV); you.orb_status = 2; }, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // The reset must come before the setup; the other way round it would wipe out the state
        // that the row has just prepared.
        reset_all_globals();
        r.setup();
        EXPECT_EQ(allow_control_teleport(true), r.allowed);
    }
}

// Only a player who has control, and only when not asked quietly, hears the refusal.
TEST_F(teleport_control, the_refusal_is_told_to_a_player_with_control) {
    struct row {
        const char* name;
        std::function<void()> give_control;
        bool quiet;
        bool told;
    };
    const row rows[] = {
        {"no control", [] {}, false, false},
        {"the spell", [] { you.duration[DURATION_TELEPORT_CONTROL] = 5; }, false, true},
        {"the spell, quietly", [] { you.duration[DURATION_TELEPORT_CONTROL] = 5; }, true, false},
        {"a ring",
         [] {
             // The ring has to be in the pack and also named by a ring slot, since the equipment
             // entry is what makes it worn.
             you.inventory[2] = make_item(ICLASS_JEWELLERY, RING_TELEPORT_CONTROL);
             you.equipment[EQ_RIGHT_RING] = 2;
         },
         false, true},
        {"the mutation", [] { you.mutation[MUT_TRANSLOCATION_CONTROL] = 1; }, false, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        reset_all_globals();
        // Built after the reset and destroyed at the end of the row, so each row gets a console of
        // its own.
        const headless_console console;
        // The Abyss refuses in each row, so the return value stays false and the message is the
        // one thing that varies.
        you.level_type = LEVEL_ABYSS;
        r.give_control();
        EXPECT_FALSE(allow_control_teleport(r.quiet));
        // The whole message list is compared, so a refusal printed twice or an extra line would
        // fail as well.
        EXPECT_EQ(printed_messages(), r.told ? std::vector<std::string>{refusal} : std::vector<std::string>{});
    }
}

TEST_F(teleport_control, runes_are_told_apart_by_their_number) {
    EXPECT_FALSE(player_has_rune(BRANCH_TOMB));
    carry_rune(BRANCH_TOMB);
    EXPECT_TRUE(player_has_rune(BRANCH_TOMB));
    EXPECT_FALSE(player_has_rune(BRANCH_DIS));
    // The item's kind and number still describe the Tomb rune. It is the quantity of zero that
    // makes the slot count as empty, so a rune search has to look at it too.
    you.inventory[5].quantity = 0;  // a slot no longer in use
    EXPECT_FALSE(player_has_rune(BRANCH_TOMB));
}

}  // namespace
