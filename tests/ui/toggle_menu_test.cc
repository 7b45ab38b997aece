/*
 * Presses the toggle key three times and checks that the title and the toggleable entries swap
 * between their two texts, while a plain MenuEntry keeps its own. The filter records the screen
 * before each key acts, so four keys give the starting screen and the state after each toggle.
 */
#include "ui/toggle_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_screen.h"

TEST(toggle_menu, the_toggle_key_switches_every_text_and_the_title) {
    menu_screen screen;
    ToggleableMenu menu(MENU_SINGLE_SELECT);
    menu.add_toggle_key('!');
    menu.set_title(new ToggleableMenuEntry("Spells", "Spells (failure)", MEL_TITLE));
    menu.add_entry(new ToggleableMenuEntry("Magic Dart", "Magic Dart 3%", MEL_ITEM, 1, 'a'));
    menu.add_entry(new ToggleableMenuEntry("Freeze", "Freeze 12%", MEL_ITEM, 1, 'b'));
    menu.add_entry(new MenuEntry("plain line", MEL_ITEM, 1, 'c'));
    std::vector<std::string> screens;
    menu.key_filter_fn = [&](int key) {
        screens.push_back(screen.row(1) + "|" + screen.row(2) + "|" + screen.row(4));
        return key;
    };
    // An odd number of toggles leaves the second texts showing when b chooses.
    screen.type("!!!b");
    const std::vector<MenuEntry*> result = menu.show();
    ASSERT_EQ(result.size(), 1u);
    // The toggle changes the text of the entry itself and not just its drawing, so the result
    // carries the second text. Freeze is on row 3, which the snapshots leave out.
    EXPECT_EQ(result[0]->text, "Freeze 12%");
    EXPECT_EQ(screens, (std::vector<std::string>{
                           "Spells|a - Magic Dart|c - plain line",
                           "Spells (failure)|a - Magic Dart 3%|c - plain line",
                           "Spells|a - Magic Dart|c - plain line",
                           "Spells (failure)|a - Magic Dart 3%|c - plain line",
                       }));
}
