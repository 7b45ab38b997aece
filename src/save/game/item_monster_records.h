// The stored forms of items, monsters, their enchantments and ghost records, and of the
// monsters that follow the player between levels, as the level, bones and character files
// repeat them.
#pragma once

#include "world/item_record.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "monsters/monster_transit.h"
#include "save/tag_marshall.h"

// The longest inscription written; the reader keeps one character less.
constexpr int saved_inscription_length = 80;
// The longest ghost name written; the reader keeps one character less.
constexpr int saved_ghost_name_length = 20;

// A stored item class: 0 to 16 or ICLASS_NONE, else save_format_error.
int checked_item_class(int stored);

// Class, kind, pluses, special, quantity, colour, position, flags, the link and the chain
// head of its cell (both skipped by the reader), pack letter, origin and inscription.
void marshall_item(tag_cursor& th, const item_record& item);
// A cap (armour kind 34) comes back as a helmet (kind 10). The link is left NO_ITEM. An
// unknown class raises save_format_error.
void unmarshall_item(tag_cursor& th, item_record& item);

// Kind, degree, source, duration, maximum duration: five shorts.
void marshall_enchantment(tag_cursor& th, const monster_enchantment& ench);
monster_enchantment unmarshall_enchantment(tag_cursor& th);

// A player ghost or Pandemonium lord without a record writes a new record.
void marshall_monster(tag_cursor& th, const monsters& mon);
// Reads the experience only when loading_minor_version is 2 or more. A type outside -1..438,
// an item index that is neither a level slot nor NO_ITEM, a number the type cannot have
// (a hydra's 1 to 20 heads, a zombie's base monster type, a draconian's colour 313 to 320), a
// spell that is neither 250 nor one with a record, or a ghost record the type cannot hold
// raises save_format_error. The speed and energy pass the speed check.
void unmarshall_monster(tag_cursor& th, monsters& mon);

// The name (at most 20 characters), the byte 21 and the 21 values.
void marshall_ghost(tag_cursor& th, const ghost_record& ghost);
// A stored count of 22 or more reads 21 values; values beyond the count keep their defaults.
ghost_record unmarshall_ghost(tag_cursor& th);

// The monster, then its nine items.
void marshall_follower(tag_cursor& th, const monster_in_transit& follower);
void unmarshall_follower(tag_cursor& th, monster_in_transit& follower);
// A short count, then each follower.
void marshall_follower_list(tag_cursor& th, const monster_transit_list& list);
monster_transit_list unmarshall_follower_list(tag_cursor& th);
