// Whole games that show the fixture character's armour class and evasion on the status panel and
// the character overview.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "items/item_kinds.h"
#include "world/player.h"

namespace {

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

void change_defences() {
    you.redraw_armour_class = true;
    you.redraw_evasion = true;
}

}  // namespace

TEST(armour_class_game, the_panel_and_the_overview_show_armour_and_taking_it_off_lowers_it) {
    game_session game;
    you.inventory[0] = make_item(ICLASS_ARMOUR, ARM_RING_MAIL, {.flags = IFLAG_KIND_KNOWN});
    you.equipment[EQ_BODY_ARMOUR] = 0;
    change_defences();
    game.type("s");
    // Ring mail on the Fighter: 34 x 4 x 100 / 30 hundredths; EV 10 less the mail's 2.
    EXPECT_TRUE(has(game.screen(), "AC: 4 ")) << game.screen();
    EXPECT_TRUE(has(game.screen(), "EV: 8 ")) << game.screen();

    you.equipment[EQ_BODY_ARMOUR] = -1;
    change_defences();
    game.type("s");
    EXPECT_TRUE(has(game.screen(), "AC: 0 ")) << game.screen();
    EXPECT_TRUE(has(game.screen(), "EV: 10")) << game.screen();

    you.equipment[EQ_BODY_ARMOUR] = 0;
    game.type("%");
    EXPECT_TRUE(has(game.screen(), "AC  4")) << game.screen();
    EXPECT_TRUE(has(game.screen(), "EV  8")) << game.screen();
}
