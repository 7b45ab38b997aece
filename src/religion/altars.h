// Altars: joining a god, offering what lies on a cell, and the gods' ways with corpses,
// books and weapons.
#pragma once

#include <string>

#include "world/item_record.h"

// At another god's altar: the refusals, then the two questions and the welcome.
void join_religion_at_altar(int god);
// Every item on the player's cell that the player's god accepts vanishes, perhaps for piety.
void offer_items_on_altar();
// The words after "The <item>" when it vanishes; variant 1 when piety was gained.
std::string offering_text(int god, const item_record& item, int variant);
// Away from an altar: false when the stash is marked or the player keeps a warned item.
bool confirm_nemelex_offering();
// The message and the god's reaction; the caller removes the corpse.
void offer_corpse(int corpse_index);
bool trog_burn_books();
bool elyvilon_destroy_weapons();

// Kikubaaqudgha and Trog take corpses only, Nemelex Xobeh anything but decks, the others all.
bool god_accepts_item(int god, const item_record& item);
