// The menus whose lines stand for items (inventory, drop, pickup, stash views), their lines and
// title, and the comparison that sorts item lines by the option sort_menus.
#pragma once

#include <string>
#include <vector>

#include "ui/menu.h"
#include "ui/menu_sort.h"

struct item_record;
struct menu_sort_condition;

// Numbered as the prefixes of sort_menus; -1 ("any:") occurs only in the option.
enum inventory_menu_type : int {
    MENU_ANY = -1,
    MENU_INVENTORY = 0,
    MENU_DROP = 1,
    MENU_PICKUP = 2,
};

// One chosen line of an inventory menu.
struct item_selection {
    int slot;      // the line's first hotkey; the item prompts turn it into a pack slot (-2 none)
    int quantity;  // the selected quantity; -1 the whole stack
    const item_record* item;

    item_selection(int slot_, int quantity_, const item_record* item_)
        : slot(slot_), quantity(quantity_), item(item_) {}
};

// Extends an inventory menu's title text.
using inv_title_fn = std::string (*)(const Menu* menu, const std::string& text);

class InvMenu : public Menu {
public:
    int menu_type = MENU_INVENTORY;
    // Lines whose item is in this caller-owned list start selected with its quantity.
    const std::vector<item_selection>* preselection = nullptr;
    inv_title_fn title_fn = nullptr;

    explicit InvMenu(int menu_flags = MENU_MULTI_SELECT);
    ~InvMenu() override;

    void set_type(int type) { menu_type = type; }
    void set_preselection(const std::vector<item_selection>* list) { preselection = list; }
    void set_title_fn(inv_title_fn fn) { title_fn = fn; }

    // In a drop menu Ctrl-D and '@' switch between single and multiple selection.
    bool process_key(int key) override;
    // The key that ended the menu when it is a letter, a digit, '$', '-', '?', '*' or Esc;
    // else a blank.
    char get_last_key() const;
    // One record per selected line, in the order of the selection.
    std::vector<item_selection> get_selitems() const;
};

// One item line; the item is not owned, and data points to it as well.
class InvEntry : public MenuEntry {
public:
    // Filled the first time the "basename" and "qualname" sort keys ask.
    mutable std::string base_name_cache;
    mutable std::string qualified_name_cache;
    const item_record* item;

    explicit InvEntry(const item_record& item);

    // The hotkey, the selection mark and the text.
    std::string get_text() const override;
    // The menu colour rules see the item's identification words in front of the line.
    int highlight_colour() const override;
};

// The title line of an inventory menu, extended by the menu's title callback.
class InvTitle : public MenuEntry {
public:
    const Menu* owner;
    inv_title_fn title_fn;

    InvTitle(const Menu* menu, const std::string& text, inv_title_fn fn);

    std::string get_text() const override;
};

// The comparisons of the eleven sort keys of sort_menus, in the order of their names
// ("basename" to "freshness"): key(a) - key(b), the names compared as texts, the yes/no keys
// on their low 8 bits.
int compare_inv_basename(const InvEntry* a, const InvEntry* b);
int compare_inv_qualname(const InvEntry* a, const InvEntry* b);
int compare_inv_fullname(const InvEntry* a, const InvEntry* b);
int compare_inv_curse(const InvEntry* a, const InvEntry* b);
int compare_inv_glowing(const InvEntry* a, const InvEntry* b);
int compare_inv_ego(const InvEntry* a, const InvEntry* b);
int compare_inv_art(const InvEntry* a, const InvEntry* b);
int compare_inv_equipped(const InvEntry* a, const InvEntry* b);
int compare_inv_qty(const InvEntry* a, const InvEntry* b);
int compare_inv_slot(const InvEntry* a, const InvEntry* b);
int compare_inv_freshness(const InvEntry* a, const InvEntry* b);

// Orders item lines by one condition of sort_menus; lines that are not item lines go last.
class menu_entry_comparator {
public:
    explicit menu_entry_comparator(const menu_sort_condition& condition);

    bool operator()(const MenuEntry* a, const MenuEntry* b) const;

private:
    const menu_sort_condition* condition;
};
