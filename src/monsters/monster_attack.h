// The attacks a monster makes: its type's, a ghost's one, and the weakened ones of zombies.
#pragma once

#include "world/monster_species.h"

class monsters;
struct item_record;

// Attack n (outside 0-3, and every attack of a hydra, counts as 0). A random flavour is drawn
// at each call.
monster_attack_record get_monster_attack(const monsters& monster, int n);
// The same, telling through drew whether the fetch drew the flavour: its stored flavour is the
// random one.
monster_attack_record get_monster_attack(const monsters& monster, int n, bool& drew);
// Whether get_monster_attack gives no attack for n (type 0) and draws nothing doing so, so that
// a caller looking for the end of the attacks need not fetch it.
bool monster_attack_is_blank(const monsters& monster, int n);
// The brand a monster's blow with the held item carries: none for a launcher or no item.
int monster_held_item_brand(const item_record* item);
