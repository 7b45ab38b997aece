// The slow world update in a whole game: every 200 units of searching, a chunk in the pack ages.
#include <gtest/gtest.h>

#include <string>

#include "items/item_kinds.h"
#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "world/player.h"

namespace {

TEST(slow_update_game, searching_for_two_hundred_units_ages_the_food_in_the_pack_once) {
    game_session game;
    item_record& chunk = you.inventory[20] = make_item(ICLASS_FOOD, FOOD_CHUNK);
    chunk.special = 300;
    you.synch_time = 200;
    game.type(std::string(19, 's'));
    EXPECT_EQ(chunk.special, 300);
    game.type("s");
    EXPECT_EQ(chunk.special, 290);
    EXPECT_EQ(you.synch_time, 200);
}

}  // namespace
