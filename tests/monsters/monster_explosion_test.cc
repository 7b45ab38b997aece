// The bursting monsters: a giant spore or a ball lightning explodes where it dies, seen or not.
#include "monsters/monster_explosion.h"

#include <gtest/gtest.h>

#include "../support/printed_messages.h"
#include "../support/ranged_view_level.h"
#include "core/hex_region.h"
#include "monsters/monster_turn.h"
#include "ui/message_state.h"
#include "ui/message_channel.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

class monster_explosion : public ranged_view_level {
protected:
    static monsters& tough_goblin(int slot, const coord_def& cell) {
        monsters& m = make(slot, MONS_GOBLIN, cell, BEH_SEEK);
        // With 500 hit points the goblin outlives a blast, so its record can still be read
        // afterwards and any loss shows as a value below 500.
        m.hit_points = m.max_hit_points = 500;
        return m;
    }
};

TEST_F(monster_explosion, a_giant_spore_below_one_point_bursts_in_its_turn_and_hurts_its_neighbour) {
    monsters& spore = make(0, MONS_GIANT_SPORE, east(3), BEH_SEEK);
    spore.flags &= ~MF_JUST_SUMMONED;
    // No blow is struck here: being below one point when its turn comes is what sets the spore
    // off.
    spore.hit_points = 0;
    spore.energy = 0;
    const monsters& goblin = tough_goblin(1, east(4));
    monster_take_turn(0, spore);
    EXPECT_EQ(spore.type, -1) << "the slot is emptied";
    EXPECT_EQ(current_level.monster_grid(east(3)), NO_MONSTER);
    EXPECT_TRUE(was_printed("The giant spore explodes!"));
    EXPECT_LT(goblin.hit_points, 500);
}

TEST_F(monster_explosion, a_ball_lightning_out_of_view_explodes_without_a_word) {
    const coord_def far = east(20);
    monsters& ball = make(0, MONS_BALL_LIGHTNING, far, BEH_SEEK);
    const monsters& goblin = tough_goblin(1, (hex_pos(far) + hex_dir_east).cell);
    // monster_explode is called directly, outside the monster's turn, so the test itself takes the
    // ball off the grid first.
    current_level.monster_grid(far) = NO_MONSTER;
    monster_explode(ball);
    EXPECT_LT(goblin.hit_points, 500);
    EXPECT_FALSE(was_printed("The ball lightning explodes!"));
}

// Each spore of a ring caught in its neighbour's blast bursts in its own turn, once.
TEST_F(monster_explosion, a_ring_of_spores_bursts_in_a_chain_each_spore_once) {
    const hex_pos centre(east(5));
    int spores = 0;
    // The counter doubles as the slot number, so the spores fill slots 0 to spores - 1 and the
    // last loop can visit them all.
    for (const hex_vec& offset : hex_disc(1)) {
        monsters& spore = make(spores++, MONS_GIANT_SPORE, (centre + offset).cell, BEH_SEEK);
        spore.flags &= ~MF_JUST_SUMMONED;
        spore.foe = FOE_PLAYER;
        // Strong enough to be left between 0 and -14 by a blast, so that most of them burst.
        spore.hit_points = spore.max_hit_points = 20;
    }
    // Only slot 0 starts below one point; any other burst must come from a spore hurt by a
    // neighbour's blast.
    current_level.mons[0].hit_points = 0;
    int bursts = 0;
    for (int turn = 0; turn < 10; ++turn) {
        // The history total is taken before the monsters move, so each message is counted in one
        // round only. Several rounds are needed because a spore hurt after its own turn has to
        // wait for the next one.
        const int before = messages.history.total();
        run_monster_turns();
        for (int i = before; i < messages.history.total(); ++i)
            bursts += messages.history.at(i).text == "The giant spore explodes!" ? 1 : 0;
    }
    EXPECT_GE(bursts, 3) << "the blasts set off their neighbours";
    // A spore bursting twice could push the count above the number of spores.
    EXPECT_LE(bursts, spores);
    for (int slot = 0; slot < spores; ++slot) {
        SCOPED_TRACE(slot);
        const monsters& spore = current_level.mons[slot];
        // A slot is either emptied by the burst or holds a spore still alive; one left at 0 or
        // less would mean a burst that never came.
        EXPECT_TRUE(spore.type == -1 || spore.hit_points >= 1) << "nothing is left below one point";
    }
}

TEST_F(monster_explosion, any_other_type_is_a_diagnostic_and_nothing_bursts) {
    monsters& odd = make(0, MONS_GOBLIN, east(3), BEH_SEEK);
    const monsters& goblin = tough_goblin(1, east(4));
    // The goblin type is refused: its number goes to the diagnostics channel, and the neighbour
    // keeping all 500 points shows that no blast was fired.
    monster_explode(odd);
    EXPECT_TRUE(was_printed("Unknown spore type: " + std::to_string(MONS_GOBLIN)));
    EXPECT_EQ(last_printed_channel(), MSGCH_DIAGNOSTICS);
    EXPECT_EQ(goblin.hit_points, 500);
}

}  // namespace
