// Which equipment slots the player's current form (and body) leaves free to use.
#pragma once

// Slot 0-9. With check_mutations, claws above level 2 refuse gloves, and hooves or a
// swimming Merfolk refuse boots; then the transformation decides.
bool form_allows_slot(int slot, bool check_mutations);
