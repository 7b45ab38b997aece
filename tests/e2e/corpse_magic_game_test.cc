// A seeded game in which a necromancer raises a skeleton and orders it to attack a goblin.
#include <gtest/gtest.h>

#include <string>

#include "../support/clear_line_cell.h"
#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"
#include "../support/seeded_caster.h"
#include "items/floor_item_copy.h"
#include "items/item_kinds.h"
#include "magic/spell_letters.h"
#include "names/skill_names.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

constexpr int animate_skeleton = 70;
// A seed whose first level starts in the open.
constexpr unsigned open_start_seed = 1;

class corpse_magic_game : public testing::Test {
protected:
    game_session game{open_start_seed};

    void SetUp() override {
        // The game member is built before SetUp runs, so the caster is made in a live game. A
        // fatal failure here keeps the test body from running.
        ASSERT_TRUE(make_seeded_caster({SKILL_NECROMANCY}, {animate_skeleton}, 40));
    }
    // Gives the slot of the first living, friendly small skeleton, the form goblin bones rise in,
    // or -1 if there is none.
    static int friendly_skeleton() {
        for (int i = 0; i < MAX_MONSTERS; ++i) {
            const monsters& m = current_level.mons[i];
            if (m.is_alive() && m.type == MONS_SMALL_SKELETON && m.attitude == ATT_FRIENDLY)
                return i;
        }
        return -1;
    }
};

TEST_F(corpse_magic_game, a_raised_skeleton_is_ordered_to_attack_a_goblin) {
    const item_record bones = make_item(ICLASS_CORPSE, CORPSE_SKELETON, {0, MONS_GOBLIN});
    ASSERT_TRUE(copy_item_to_grid(bones, you.grid_pos.x, you.grid_pos.y, 1, false));
    game.type("Za");
    EXPECT_TRUE(printed_in_order({"You attempt to give life to the dead...", "The dead are walking!"}))
        << game.screen();
    const int skeleton = friendly_skeleton();
    ASSERT_GE(skeleton, 0) << game.screen();
    // The bones are used up by the raising, so the cell holds no item.
    EXPECT_EQ(current_level.item_grid(you.grid_pos), NO_ITEM);

    const coord_def cell = clear_line_cell_at(3);
    // The player's own cell here means that no clear line was found, and the goblin has no place
    // to stand.
    ASSERT_NE(cell, you.grid_pos) << game.screen();
    place_test_monster(first_free_monster_slot(), MONS_GOBLIN, cell, BEH_SLEEP);
    // The monster grid holds slot numbers, the same numbers that the pet target and a monster's
    // foe are compared with below.
    const int goblin = current_level.monster_grid(cell);
    messages.history.clear();
    // No direction is typed: '!' asks, 'a' picks the attack, and '.' accepts the target already
    // under the cursor, which must be the goblin.
    game.type("!a.");
    EXPECT_TRUE(printed_in_order({"What do you say?", " a - Order allies to attack a monster", "Attack!"}))
        << game.screen();
    EXPECT_EQ(you.pet_target, goblin);
    // The order sets the player's target at once; the skeleton's own foe is checked after three
    // turns in which it can act.
    game.type("sss");
    EXPECT_EQ(current_level.mons[skeleton].foe, goblin) << game.screen();

    // Any other key is a silent refusal that leaves the order standing.
    game.type("!z");
    EXPECT_TRUE(was_printed("You hold your tongue."));
    EXPECT_EQ(you.pet_target, goblin);
}

}  // namespace
