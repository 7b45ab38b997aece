// The small questions the game asks about an item: flag bits, helmets, nets, table numbers, skills, hands and mass.
#pragma once

#include <string>

#include "world/item_record.h"

class actor;

// Flags.
bool item_is_cursed(const item_record& item);
bool item_known_cursed(const item_record& item);
bool item_known_uncursed(const item_record& item);
void curse_item(item_record& item);
void uncurse_item(item_record& item);
// Every bit of mask is set.
bool item_has_flags(const item_record& item, unsigned mask);
void clear_item_flags(item_record& item, unsigned mask);
unsigned item_race_bits(const item_record& item);
unsigned item_cosmetic_bits(const item_record& item);
void set_item_cosmetic_bits(item_record& item, unsigned bits);
// Leaves the item alone when it may not have that make (katanas, hides, dwarven robes, ...).
void set_item_race_bits(item_record& item, unsigned race);

// Throwing nets; plus2 is 1 while a net lies holding a creature.
void set_net_stationary(item_record& item);
void clear_net_stationary(item_record& item);
bool net_is_stationary(const item_record& item);

// Helmets: the low byte of plus2 is the style, the high byte the decoration.
int helmet_style(const item_record& item);
// Unshifted: 0x100 winged ... 0x700 jewelled.
int helmet_decoration(const item_record& item);
// Style 0 or 1 also makes the item a helmet (kind 10).
void set_helmet_style(item_record& item, int style);
// value is already shifted; caps and wizard's hats take no decoration above 0x400.
void set_helmet_decoration(item_record& item, int value);
void set_random_helmet_decoration(item_record& item);
bool is_hard_helmet(const item_record& item);
// The table's name of a weapon, missile or armour (helmets by decoration and style); empty for
// other classes and for kinds no table knows.
std::string item_base_name(const item_record& item);

// Armour and jewellery. The slot is -1 for a kind no table knows.
int armour_slot(const item_record& item);
int armour_slot_of_kind(int kind);
// Raw hides become the armour made of them; true when the kind changed.
bool hide_to_armour(item_record& item);
int armour_ego(const item_record& item);
// Stores ego in special when the item is of that class and no artefact.
bool set_item_ego(item_record& item, int item_class, int ego);
bool armour_is_shield(const item_record& item);
bool jewellery_is_amulet(const item_record& item);
// 0 none, 1 plus only, 2 plus and plus2 (slaying).
int ring_has_plusses(const item_record& item);

// Weapons, launchers and missiles.
int weapon_damage_type(const item_record& item);
int weapon_damage_flags(const item_record& item);
bool weapon_has_damage_flag(const item_record& item, int mask);
bool weapon_can_cut(const item_record& item);
bool is_demon_weapon(const item_record& item);
// Staves use the quarterstaff row.
int weapon_strength_share(const item_record& item);
int weapon_size(const item_record& item);
int weapon_size_difference(const item_record& item, int body_size);
// 0 to 10; a uniformly drawn kind is kept when its rarity is at least 1 + random2(10).
int weapon_rarity(int kind);
// MI_NONE for everything but launchers.
int launcher_ammo_kind(const item_record& item);
bool item_is_launcher(const item_record& item);
std::string launcher_ammo_name(const item_record& item);
// "eggplant" for a kind outside the table.
std::string missile_name_of_kind(int kind);
// Empty for a kind outside the table.
std::string weapon_name_of_kind(int kind);
int missile_brand(const item_record& item);
int weapon_brand(const item_record& item);
int ranged_skill_for_item(const item_record& item);
int melee_skill_for_item(const item_record& item);
bool item_is_throwable(const item_record& item, int body_size);
// Weapons: 0 damage, 1 to_hit, 2 speed, 3 acquire_weight; missiles: 0 damage; armour: 0 ac,
// 1 evasion; staves the quarterstaff's 0 to 2; 0 for anything else.
int item_table_property(const item_record& item, int which);
// Sling bullets also fit a launcher of stones.
bool missile_fits_launcher(const item_record& missile, const item_record& launcher);
// 1 launched, 2 thrown, 0 neither, for a thrower of that body size (part 1, not base).
int missile_fire_mode(int body_size, const item_record* launcher, const item_record& missile);
// The same for the thrower's own body size.
int missile_fire_mode(const actor& thrower, const item_record* launcher, const item_record& missile);

// 0 one-handed, 1 one-and-a-half, 2 two-handed.
int item_hands_needed(const item_record& item, int body_size);
int ranged_skill_for_kind(int item_class, int kind);
int melee_skill_for_kind(int item_class, int kind);
int hands_needed_for_kind(int item_class, int kind, int body_size);

bool staff_is_rod(const item_record& item);
bool item_is_plain_staff(const item_record& item);

bool item_is_rune(const item_record& item);
// The Orb and the runes of the Hells and dungeon: moved rather than destroyed.
bool item_is_critical(const item_record& item);
// shield null: the one the player wears, if any.
bool shield_incompatible(const item_record& weapon, const item_record* shield = nullptr);
// For the tutorial's hints; both need the kind known and the item equipped.
bool item_is_protective(const item_record& item);
bool item_has_evocable_ability(const item_record& item);

int item_unit_mass(const item_record& item);
