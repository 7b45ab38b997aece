// Filling inventory menus: item lines under class headings, the sort keys of sort_menus, the
// sorting of each class group, and the title line with the burden.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "world/item_record.h"
#include "ui/menu_sort.h"

class InvEntry;
class InvMenu;
class Menu;
class MenuEntry;
struct menu_sort_condition;

// The class heading ("Hand Weapons"), or with terse the class word ("weapon"); empty for a
// class outside 0 to 15.
std::string item_class_title(int item_class, bool terse);

// The values the sort keys of sort_menus compare.
int inv_entry_quantity(const InvEntry* entry);
int inv_entry_slot(const InvEntry* entry);
int inv_entry_freshness(const InvEntry* entry);
bool inv_entry_equipped(const InvEntry* entry);
int inv_entry_not_equipped(const InvEntry* entry);
bool inv_entry_known_artefact(const InvEntry* entry);
int inv_entry_not_known_artefact(const InvEntry* entry);
bool inv_entry_known_ego(const InvEntry* entry);
int inv_entry_not_known_ego(const InvEntry* entry);
bool inv_entry_glowing(const InvEntry* entry);
int inv_entry_not_glowing(const InvEntry* entry);
int inv_entry_known_cursed(const InvEntry* entry);
std::string inv_entry_full_name(const InvEntry* entry);
// Computed once per entry and kept.
std::string inv_entry_qualified_name(const InvEntry* entry);
std::string inv_entry_base_name(const InvEntry* entry);

// The first comparison that is not 0 decides; true when a goes first.
bool compare_by_comparisons(const InvEntry* a, const InvEntry* b,
                            const std::vector<item_comparison>& comparisons);
// The first condition of sort_menus for the menu's type; null when none applies.
const menu_sort_condition* find_menu_sort_spec(const InvMenu& menu);
// Sorts when a condition is given, its threshold is not -1 and there are at least that many
// lines.
void sort_menu_entries(std::vector<InvEntry*>& lines, const menu_sort_condition* condition);

// Receives each new item line and answers the entry to add instead (it may delete the line).
using inventory_entry_transform = std::function<MenuEntry*(InvEntry*)>;

// Adds the items grouped by class under class headings, each group sorted by sort_menus;
// lines without a pack letter get the next loader letter.
void load_items_into_menu(InvMenu& menu, const std::vector<const item_record*>& items,
                          const inventory_entry_transform& transform = nullptr);
// Pointers to the records of a list of item copies, in order, for screens that hold copies.
std::vector<const item_record*> items_as_pointers(const std::vector<item_record>& items);
// An empty text gives the burden line.
void make_inventory_title(InvMenu& menu, const std::string& text);
