// A seeded game in which the fighter steps onto an altar, prays there, joins its god and
// earns piety by offering corpses on it.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "items/level_items.h"
#include "names/god_names.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

// A fresh orc corpse on the cell.
void drop_corpse_on(const coord_def& cell) {
    int index = 0;
    while (item_record_in_use(current_level.items[index]))
        ++index;
    item_record corpse = make_item(ICLASS_CORPSE, 0, {.plus = 14});
    corpse.special = 210;
    current_level.items[index] = corpse;
    move_item_to_grid(index, cell.x, cell.y);
}

TEST(religion_game, a_fighter_joins_okawaru_at_an_altar_and_gains_piety_by_offerings) {
    game_session game;
    // The first level has no altar near the stairs: one is built beside the player.
    const direction_key* step = key_towards_free_floor();
    ASSERT_NE(step, nullptr);
    const coord_def altar = (hex_pos(you.grid_pos) + step->direction).cell;
    current_level.feature_grid(altar) = static_cast<dungeon_feature_type>(altar_for_god(GOD_OKAWARU));
    game.type(std::string(1, step->key));
    ASSERT_EQ(you.grid_pos, altar) << game.screen();

    // The god's screen comes before the question; a key closes it.
    game.type("p yY");
    EXPECT_TRUE(printed_in_order({"You kneel at the altar of Okawaru.", "Do you wish to join this religion?",
                                  "Okawaru welcomes you!"}))
        << game.screen();
    ASSERT_EQ(you.religion, GOD_OKAWARU);
    EXPECT_EQ(you.piety, 15);

    const int piety_joined = you.piety;
    for (int tries = 0; tries < 10 && you.piety == piety_joined; ++tries) {
        drop_corpse_on(altar);
        you.duration[DURATION_PRAYER] = 0;
        game.type("p");
        EXPECT_TRUE(was_printed("You prostrate yourself in front of the altar and pray.")) << game.screen();
    }
    EXPECT_GT(you.piety, piety_joined);
    EXPECT_TRUE(was_printed("The orc corpse is consumed in a burst of flame.")) << game.screen();
    EXPECT_EQ(current_level.item_grid(altar), NO_ITEM);
    EXPECT_TRUE(was_printed("You offer a prayer to Okawaru."));
}

}  // namespace

namespace {

TEST(religion_game, a_follower_of_trog_reads_the_religion_screen) {
    game_session game;
    you.religion = GOD_TROG;
    you.piety = 80;
    you.worshipped[GOD_TROG] = 1;
    // The screen waits for a key the test does not type; it is read as it stands.
    game.type("^");
    const std::string screen = game.screen();
    EXPECT_NE(screen.find("Religion"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Title - Priest"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Favour - A rising star in the eyes of Trog."), std::string::npos) << screen;
    EXPECT_NE(screen.find("You can call upon Trog to burn books in your surroundings."), std::string::npos) << screen;
    EXPECT_NE(screen.find("You can go berserk at will."), std::string::npos) << screen;
    EXPECT_NE(screen.find("You can call upon Trog for regeneration."), std::string::npos) << screen;
    EXPECT_EQ(screen.find("You can call in reinforcement."), std::string::npos) << screen;
    EXPECT_NE(screen.find("You can sacrifice corpses by dissecting them during prayer."), std::string::npos) << screen;
}

}  // namespace
