// The message lines that say what is on a cell the player looks at: the player, a monster with
// its gear, wounds, mood and status, a cloud, the items and the terrain.
#pragma once

#include <string>

class monsters;
struct monster_enchantment;

// The feature's display record offers a longer description (the "v" hint).
bool feature_offers_more_info(int feature);

// " wielding " and the weapons (two of a kind in words, the second weapon only for two-weapon
// types or when the first slot is empty); empty when it holds none, and for a dancing weapon,
// which is its weapon.
std::string monster_weapon_phrase(const monsters& monster);

// The name at the level, with the weapon phrase and, when full,
// the armour: "an orc, wielding a club, and wearing leather armour".
std::string monster_description_with_equipment(const monsters& monster, bool full, int level);

// The look word of an enchantment ("poisoned"); empty for kinds without one, for slow and
// haste while paralysed, and for haste and blood-lust while berserk.
std::string enchantment_status_word(const monsters& monster, const monster_enchantment& enchantment,
                                    bool paralysed);

// The monster's look lines: equipment, hydra heads, wounds, mood, attitude and status list.
void describe_monster_status(const monsters& monster);

// Everything the player sees on the cell, as the targeting loop's brief description.
void describe_cell_contents(int x, int y);

// The cell's feature line; in brackets, and only for a cell once seen, when remembered.
void describe_remembered_feature(int x, int y, bool remembered);
