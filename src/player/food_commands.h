// Eating as other code calls it: what the player may eat and the eating commands. Each
// prints its own refusals; true when something was eaten.
#pragma once

struct item_record;

// Whether the player can eat or drink that class and kind now; unless quiet the reason is
// printed. With require_known only an identified gourmand amulet counts.
bool can_ingest(int item_class, int kind, bool quiet, bool require_known, bool check_hunger);
// The eat command; with use_hook the user's "c_eat" is asked first. A hook that ran ends
// the command; a failing one has its error printed and the built-in eating goes on.
bool eat_food(bool use_hook);
// Calls "c_eat" (floor items, pack items); true when it ran. Prints the error of a failure.
bool call_eat_hook();
// The floor food offers, one by one; 'q' stops them. False at once while levitating.
bool eat_from_floor();
// The pack prompt "Eat which item?"; the turn is over once an item was chosen and allowed.
bool eat_from_pack();
// Eats one unit (a Vampire drinks from a corpse); the floor version ends the turn itself.
void eat_pack_item(int slot);
void eat_floor_item(int index);
// Rotten meat asks first unless the species does not mind; "Okay, then." and false when
// declined.
bool confirm_rotten_meat(const item_record& item, bool rotten);
