/*
 * Casts chain lightning on an open floor and reads the outcome from lost hit points and the
 * message log. The path of the arcs is random, so tests with monsters either count hits over
 * several seeds or check a relation that holds for each seed. Rounds in a loop begin with SetUp,
 * which keeps damage and messages from carrying over.
 */
#include "magic/chain_lightning.h"

#include <gtest/gtest.h>

#include "player/hit_points.h"
#include "spell_floor_level.h"
#include "world/monster_type_ids.h"

namespace {

class chain_lightning : public spell_floor_level {
protected:
    void SetUp() override {
        spell_floor_level::SetUp();
        // Far more than the arcs take, so a hit shows as a loss and the player lives to be
        // checked.
        set_hit_points(1000, true);
    }
    monsters& sturdy(int slot, const coord_def& cell) {
        monsters& m = make(slot, MONS_OGRE, cell, BEH_WANDER);
        m.hit_points = m.max_hit_points = 1000;
        return m;
    }
};

TEST_F(chain_lightning, alone_the_first_arc_grounds_out_at_once) {
    for (int power : {1, 200}) {
        SetUp();
        cast_chain_lightning(power);
        EXPECT_TRUE(only_message_is("The lightning grounds out.")) << message_log();
        EXPECT_EQ(you.hp, 1000);
    }
}

TEST_F(chain_lightning, an_arc_strikes_the_monster_and_a_later_one_the_player) {
    int ogre_struck = 0;
    int player_struck = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        seed_rng(seed);
        monsters& ogre = sturdy(0, coord_def(57, 55));
        cast_chain_lightning(200);
        // One time in ten the only monster in reach is passed over, and the arc grounds out.
        if (ogre.hit_points == 1000) {
            EXPECT_TRUE(only_message_is("The lightning grounds out.")) << message_log();
        }
        ogre_struck += ogre.hit_points < 1000;
        player_struck += you.hp < 1000;
    }
    // With one pass in ten, about 18 of the 20 seeds should strike the ogre, and 12 leaves room
    // for chance.
    EXPECT_GT(ogre_struck, 12);
    EXPECT_GT(player_struck, 0);
}

TEST_F(chain_lightning, a_weak_cast_makes_one_arc) {
    // Power 8: one arc, after which no power is left.
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SetUp();
        seed_rng(seed);
        monsters& near = sturdy(0, coord_def(56, 55));
        cast_chain_lightning(8);
        EXPECT_EQ(you.hp, 1000);
        // Exactly one of the two happens: the single arc strikes the ogre, or it grounds out.
        EXPECT_EQ(near.hit_points < 1000, !was_printed("The lightning grounds out."));
    }
}

TEST_F(chain_lightning, many_monsters_end_the_chain_within_the_power) {
    int slot = 0;
    for (int x = 51; x <= 59; x += 2)
        for (int y = 51; y <= 59; y += 2)
            if (coord_def(x, y) != you.grid_pos)
                sturdy(slot++, coord_def(x, y));
    cast_chain_lightning(200);
    int struck = 0;
    for (int i = 0; i < slot; ++i)
        struck += current_level.mons[i].hit_points < 1000;
    // Each arc spends at least 8 of the 200 power and strikes one creature.
    EXPECT_GE(struck, 1);
    EXPECT_LE(struck, 200 / 8 + 1);
}

}  // namespace
