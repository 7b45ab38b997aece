// The pack fixture for the deck tests: every cell in view, no "--more--" waits, and a deck
// put in a pack slot (wielded when asked).
#pragma once

#include "items/item_kinds.h"
#include "options/option_values.h"
#include "pack_fixture.h"
#include "ui/message_state.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

class deck_fixture : public pack_fixture {
protected:
    deck_fixture() {
        current_level.view_objects.init(1);
        current_level.monster_grid.init(NO_MONSTER);
        current_options.show_more_prompts = false;
        messages.history.clear();
        // No level gain stops a draw to ask for a stat.
        you.experience_level = 27;
        for (trap_record& trap : current_level.traps)
            trap.type = TRAP_NONE;
    }

    item_record& give_deck(int slot, int kind, int cards, bool wielded, int colour = 2) {
        item_record& deck = carry(slot, loose_item(ICLASS_MISC, kind, {.plus = cards, .colour = colour}));
        if (wielded)
            you.equipment[EQ_WEAPON] = static_cast<signed char>(slot);
        return deck;
    }
};
