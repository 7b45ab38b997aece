/*
 * Draws the armour, jewellery and weapon lists in a full game session and looks for their lines on
 * the screen. The tests set species, form, inventory and options directly, then clear the message
 * window before listing, so that a line found there comes from the latest call.
 */
#include "game/equipment_lists.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "world/player.h"
#include "player/transformation_type.h"
#include "items/item_kinds.h"
#include "options/option_values.h"
#include "ui/message.h"

namespace {

// The lists are not kept in the history; each is read from a cleared message window.
bool shown(const game_session& game, const std::string& text) {
    return game.screen().find(text) != std::string::npos;
}

}  // namespace

TEST(equipment_lists, slots_say_why_they_are_empty) {
    game_session game;
    mesclr(true);
    list_armour();
    EXPECT_TRUE(shown(game, "Boots   :     none")) << game.screen();
    you.species = SPECIES_CENTAUR;
    mesclr(true);
    list_armour();
    EXPECT_TRUE(shown(game, "Barding :")) << game.screen();
    // Back to human, so that the lines below depend on the form alone. A spider still has its ring
    // slots, while a bat loses both rings and weapon.
    you.species = SPECIES_HUMAN;
    you.attribute[ATTR_TRANSFORMATION] = TRAN_SPIDER;
    mesclr(true);
    list_jewellery();
    EXPECT_TRUE(shown(game, "Left ring  :     none")) << game.screen();
    you.attribute[ATTR_TRANSFORMATION] = TRAN_BAT;
    mesclr(true);
    list_jewellery();
    EXPECT_TRUE(shown(game, "Left ring  :     (currently unavailable)")) << game.screen();
    mesclr(true);
    list_weapons();
    EXPECT_TRUE(shown(game, "Current   :     (currently unavailable)")) << game.screen();
    you.attribute[ATTR_TRANSFORMATION] = TRAN_BLADE_HANDS;
    mesclr(true);
    list_weapons();
    EXPECT_TRUE(shown(game, "Current   :     blade hands")) << game.screen();
    EXPECT_TRUE(shown(game, "Primary   :     none")) << game.screen();
}


TEST(equipment_lists, the_firing_line_names_what_fire_would_pick) {
    game_session game;
    for (item_record& item : you.inventory)
        item.reset();
    // -1 marks an empty equipment slot; 0 would point at the first inventory item.
    you.equipment.init(-1);
    current_options.fire_items_start = 0;
    mesclr(true);
    list_weapons();
    EXPECT_TRUE(shown(game, "Firing    :     nothing")) << game.screen();
    item_record& darts = you.inventory[3];
    darts.item_class = ICLASS_MISSILE;
    darts.kind = MI_DART;
    darts.quantity = 7;
    darts.x = darts.y = -1;
    // Together with the position of -1, the link ties the darts to inventory slot 3, which the
    // list shows as letter d.
    darts.link = 3;
    mesclr(true);
    list_weapons();
    EXPECT_TRUE(shown(game, "Firing    : d - 7 darts")) << game.screen();
}
