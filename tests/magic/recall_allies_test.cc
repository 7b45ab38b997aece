/*
 * Places monsters far from the player, recalls them by kind and checks who has moved. The ally
 * helper makes a monster friendly, which is what lets it answer the call.
 */
#include "magic/recall_allies.h"

#include <gtest/gtest.h>

#include "core/hex_geometry.h"
#include "spell_floor_level.h"
#include "world/monster_type_ids.h"

namespace {

class recall_allies_spell : public spell_floor_level {
protected:
    static monsters& ally(int slot, int type, const coord_def& cell) {
        monsters& m = make(slot, type, cell, BEH_WANDER);
        m.attitude = ATT_FRIENDLY;
        return m;
    }
};

TEST_F(recall_allies_spell, nobody_answers_without_allies) {
    // This goblin is made without the ally helper, so it is not set friendly and has to stay where
    // it is.
    make(0, MONS_GOBLIN, coord_def(80, 80), BEH_WANDER);
    recall_allies(RECALL_ALL_ALLIES);
    EXPECT_TRUE(was_printed("Nothing appears to have answered your call."));
    EXPECT_EQ(current_level.mons[0].pos(), coord_def(80, 80));
}

TEST_F(recall_allies_spell, the_last_slot_is_recalled_in_either_direction) {
    // Several seeds are tried because the direction in which the slots are searched varies. Slot
    // 199 lies at one end, where a loop bound off by one would miss it.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SetUp();
        seed_rng(seed);
        monsters& far_ally = ally(199, MONS_GOBLIN, coord_def(90, 90));
        recall_allies(RECALL_ALL_ALLIES);
        EXPECT_LE(hex_distance(far_ally.pos(), you.grid_pos), 3);
        // The grid and the monster's own position must agree after the move, with the old cell
        // emptied and the new one holding slot 199.
        EXPECT_EQ(current_level.monster_grid[90][90], NO_MONSTER);
        EXPECT_EQ(current_level.monster_grid(far_ally.pos()), 199);
        EXPECT_TRUE(was_printed("The goblin is recalled."));
    }
}

TEST_F(recall_allies_spell, kinds_choose_who_comes) {
    struct row {
        int kind;
        int type;
        bool comes;
    };
    const row rows[] = {{RECALL_UNDEAD, MONS_SMALL_ZOMBIE, true}, {RECALL_UNDEAD, MONS_GOBLIN, false},
                        {RECALL_ORCISH_FOLLOWERS, MONS_ORC, true}, {RECALL_ORCISH_FOLLOWERS, MONS_GOBLIN, false},
                        {RECALL_ALL_ALLIES, MONS_GOBLIN, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        SetUp();
        monsters& m = ally(7, r.type, coord_def(90, 90));
        recall_allies(r.kind);
        // A monster counts as having come if it is no longer at its starting cell.
        EXPECT_EQ(m.pos() != coord_def(90, 90), r.comes);
    }
}

}  // namespace
