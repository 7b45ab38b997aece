// Eating as other code calls it: what the player may eat and the eating commands. Each
// prints its own refusals; true when something was eaten.
#pragma once

// Whether the player can eat or drink that class and kind now; unless quiet the reason is
// printed. With reqid, unidentified effects do not count.
bool can_ingest(int item_class, int kind, bool quiet, bool reqid, bool check_hunger);
// The eat command; with use_hook the user's "c_eat" may take over.
bool eat_food(bool use_hook);
// The floor food prompts, then the pack prompt.
bool eat_from_floor();
bool eat_from_inventory();
// Eats one unit.
void eat_pack_item(int slot);
void eat_floor_item(int index);
