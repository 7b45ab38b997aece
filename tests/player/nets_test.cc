// Nets holding the player: catching, the escape roll, struggling, and freeing a monster.
#include "player/nets.h"

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "core/random.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "player/net_search.h"
#include "world/player.h"
#include "names/species.h"
#include "names/skill_names.h"
#include "player/transformation_type.h"
#include "../support/walking_level.h"

namespace {

// Draws a corridor of plain floor, so the player has free cells on both sides and the nets are the
// ones that a test puts down.
class nets_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"#######",
              "#.@...#",
              "#######"});
    }
    // A net on the player's cell holding the player.
    int net_on_player(int damage = 0) {
        const int net = put_item(here(), ICLASS_MISSILE, MI_THROWING_NET);
        // The plus field holds the state of the net, 0 for a whole one and lower for a torn one;
        // plus2 is 1 while the net is holding someone.
        current_level.items[net].plus = static_cast<short>(damage);
        player_caught_in_net();
        // Catching the player sets the hold on the player, and this marks the net on the cell as
        // the one that holds. It needs the net to be lying there already, so the item is placed
        // first.
        net_holds_at(you.grid_pos.x, you.grid_pos.y);
        return net;
    }
};

// Two separate ways to escape the net: a body that is too large gets no message, while an airy one
// is told that the net passed through. The species goes back to human in between, so the second
// case does not rest on size.
TEST_F(nets_test, the_too_big_and_the_gaseous_are_never_caught) {
    you.species = SPECIES_OGRE;
    you.attribute[ATTR_TRANSFORMATION] = TRAN_DRAGON;  // size class 6
    player_caught_in_net();
    EXPECT_FALSE(you.is_caught());
    EXPECT_EQ(said(), "");
    you.species = SPECIES_HUMAN;
    you.attribute[ATTR_TRANSFORMATION] = TRAN_AIR;
    player_caught_in_net();
    EXPECT_FALSE(you.is_caught());
    EXPECT_EQ(said(), "The net passes right through you!");
}

TEST_F(nets_test, a_caught_player_is_held_for_ten_and_stops_running) {
    // Running is switched on first, so that the final mode of 0 shows that being caught stopped
    // it.
    you.auto_move.set_run_mode(1);
    you.auto_move.direction = hex_dir_east;
    player_caught_in_net();
    EXPECT_EQ(you.attribute[ATTR_HELD], 10);
    EXPECT_EQ(said(), "You become entangled in the net!");
    EXPECT_EQ(you.auto_move.mode(), 0);
}

TEST_F(nets_test, a_plain_player_against_a_whole_net_rolls_only_the_random_bonuses) {
    // With strength and dexterity 0 and no evasion nothing can add: the roll is 0, a tear of 0.
    you.strength = 0;
    you.dex = 0;
    EXPECT_EQ(net_escape_roll(0), 0);
}

// The net starts at -6, close to falling apart, and each struggle may tear it further or let the
// player slip out. Which comes first is random, so the loop allows 30 tries and the checks accept
// both endings.
TEST_F(nets_test, struggling_tears_a_net_apart_or_slips_out_and_leaves_the_net) {
    const int net = net_on_player(-6);
    ASSERT_TRUE(you.is_caught());
    you.strength = 0;
    you.dex = 0;
    for (int i = 0; i < 30 && you.is_caught(); ++i)
        struggle_against_net();
    EXPECT_FALSE(you.is_caught());
    // Torn below -7 the net is gone; slipped out of, it lies there no longer holding.
    if (find_net_at(you.grid_pos.x, you.grid_pos.y, false) == NO_ITEM) {
        EXPECT_NE(said().find("the net and break free!"), std::string::npos);
    } else {
        EXPECT_EQ(current_level.items[net].plus2, 0);
    }
}

TEST_F(nets_test, a_missing_net_is_freedom) {
    // The player is marked as held with no net on the cell, and one struggle clears the mark.
    you.attribute[ATTR_HELD] = 10;
    struggle_against_net();
    EXPECT_FALSE(you.is_caught());
}

TEST_F(nets_test, freeing_the_player_leaves_the_net_behind_not_holding) {
    const int net = net_on_player();
    ASSERT_EQ(current_level.items[net].plus2, 1);
    // Freeing clears the hold on the player and the mark on the net, but the net stays on the cell
    // under the same item index.
    free_player_from_net();
    EXPECT_FALSE(you.is_caught());
    EXPECT_EQ(current_level.items[net].plus2, 0);
    EXPECT_EQ(find_net_at(you.grid_pos.x, you.grid_pos.y, false), net);
}

TEST_F(nets_test, a_stack_of_nets_gives_up_one_net_to_hold) {
    const int net = put_item(here(), ICLASS_MISSILE, MI_THROWING_NET, 3);
    // A stack of 3 splits: the given index keeps a single net that holds, so the caller's index
    // stays valid, and the other two lie on the same cell as a second item.
    make_net_hold(net, you.grid_pos.x, you.grid_pos.y);
    EXPECT_EQ(current_level.items[net].quantity, 1);
    EXPECT_EQ(current_level.items[net].plus2, 1);
    EXPECT_EQ(items_at(here()), 2);
}

TEST_F(nets_test, a_held_monster_without_a_net_is_let_go_quietly) {
    monsters& goblin = make(0, 6, beside(hex_dir_east).cell, BEH_SLEEP);
    // Asserted because the goblin must really be held beforehand; otherwise the check that it is
    // free afterwards would pass without proving anything.
    ASSERT_TRUE(monster_add_enchantment(goblin, monster_enchantment(ench_held, 0, 2, 0)));
    free_monster_from_net(goblin);
    EXPECT_FALSE(monster_is_caught(goblin));
    EXPECT_TRUE(you.turn_is_over);
}

}  // namespace
