// What the player knows about items: one state per kind of the four look-alike classes, the
// identification bits that matter for an item, its identification note and menu-colour words.
#pragma once

#include <string>

#include "core/fixed_array.h"
#include "world/item_record.h"

enum item_id_state : int {
    ID_UNKNOWN = 0,
    ID_MONSTER_TRIED = 1,
    ID_TRIED = 2,
    ID_KNOWN = 3,
};

// Rows: wands 0, scrolls 1, jewellery 2, potions 3.
constexpr int NUM_ID_ROWS = 4;
constexpr int NUM_ID_KINDS = 50;
// The row of a class whose kinds are not tracked.
constexpr int ID_ROW_UNTRACKED = 4;

using item_id_table_type = FixedArray<item_id_state, NUM_ID_ROWS, NUM_ID_KINDS>;

// Cleared at the start of every game; saved with the character.
extern item_id_table_type item_id_table;

int id_row_of_class(int item_class);
// The table itself, for saving and restoring.
item_id_table_type& get_item_id_table();
// Every cell to ID_UNKNOWN.
void clear_item_id_table();

// ID_UNKNOWN for an untracked class or a kind outside 0 to 49.
item_id_state get_kind_id_state(int item_class, int kind);
// Unless forced, a tried state never lowers what is stored; an untracked class, a kind outside
// 0 to 49, a state outside 0 to 3 or an unchanged value changes nothing.
void set_kind_id_state(int item_class, int kind, item_id_state state, bool force = false);

bool item_kind_known(const item_record& item);
bool item_kind_tried(const item_record& item);

// The identification bits that matter for the item.
unsigned item_ident_mask(const item_record& item);
bool item_fully_identified(const item_record& item);
// Sets the bits, and writes the identification note the first time the item becomes fully
// known.
void set_ident_bits(item_record& item, unsigned bits);
bool item_is_noteworthy(const item_record& item);

// The words put before an item's line when the menu colour rules are matched.
std::string item_menu_colour_prefix(const item_record& item);

// The menu of the kinds the player recognises.
void show_known_items();
