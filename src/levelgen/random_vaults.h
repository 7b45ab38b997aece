// The maps a level gets beside its layout: gates to other branches and planes, random minivaults and extra vaults.
#pragma once

#include <string>

// A vault with the tag holding the gate, or (unless no_fallback) the bare feature on a random
// empty floor cell.
void place_entry_vault(int feature, const std::string& tag, int level_number, bool no_fallback);

// Only on ordinary levels: the gates of the deep Dungeon, the staircases to Vav on level 26,
// and the entry vault of every branch that starts here.
void place_entry_vaults(int level_number, int level_type);

// lo to hi minivaults with the tag (lo -1: exactly one); without a tag, maybe one for the
// depth and then place maps while a falling chance holds. Only on ordinary levels unless forced.
void place_random_minivaults(const std::string& tag, int lo, int hi, bool force);

// The map for the current place; on the first Dungeon level outside the tutorial an "entry"
// map when the place has none. -1 none.
int choose_place_map(bool want_minivault);

// Outside the Dungeon, one chance in vault_chance of a level vault for the depth placed alone.
void place_extra_vault();
