// Wearing and taking off armour: the commands check and queue the armour activities, whose
// ends equip or unequip the piece.
#pragma once

#include <string>

#include "world/item_record.h"

// The W command.
void wear_command();
// True when the wearing was queued; every refusal says why unless quiet. Slots outside the
// pack refuse.
bool wear_armour(int pack_slot, bool quiet);
// True when the removal was queued; a body armour under a cloak takes the cloak off and on.
bool take_off_armour(int pack_slot);
// Asks for a piece of armour with the command key; false for an empty pack, berserk or a cancel.
bool prompt_for_armour(const std::string& prompt, int& pack_slot, int command_key);
// The T command: "Take off which item?", then take_off_armour.
void take_off_command();
// Turns of putting on or taking off: the armour class, a shield's half plus 1; at least 1.
int armour_change_delay(const item_record& item);
// Equipment slots 1 to 9 hold the pack slot.
bool item_is_worn(int pack_slot);
// The current activity takes off the worn cloak.
bool cloak_being_removed();
