// Filling inventory menus: item lines, class headings and keys, group sorting and the title.
#include "items/inventory_lists.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/text_helpers.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/inventory_valued.h"
#include "items/item_name.h"
#include "items/item_value.h"
#include "items/item_properties.h"
#include "items/pack_equipment.h"
#include "options/option_value_records.h"
#include "options/option_values.h"
#include "world/player.h"
#include "player/player_burden.h"
#include "names/species.h"
#include "ui/console/console.h"
#include "ui/inv_menu.h"

namespace {

// Class counters of the loader: every class up to the unused 16.
constexpr int loader_class_count = 17;
constexpr int max_lines_per_page = 52;
constexpr int title_buffer_size = 200;
constexpr int weight_buffer_size = 300;
constexpr int key_ctrl_d = 4;
// The first four characters of a pack line are the letter and " - ".
constexpr std::size_t pack_prefix_length = 4;
// Above 99 a chunk's special is lowered by 300, which puts the chunk in a sort group of its own.
constexpr int chunk_rot_threshold = 99;
constexpr int chunk_rot_shift = 300;

// Indexed by item class, in step with class_words: item_class_title checks the index against
// class_words only, so both tables need the same number of entries.
const char* const class_headings[] = {
    "Hand Weapons", "Missiles",    "Armour",  "Magical Devices",         "Comestibles",
    "Books",        "Scrolls",     "Jewellery", "Potions",               "Gems",
    "Books",        "Magical Staves and Rods", "Orbs of Power", "Miscellaneous", "Carrion",
    "Gold",
};

const char* const class_words[] = {
    "weapon", "missile", "armour", "wand",   "food", "?",    "scroll",  "jewellery",
    "potion", "?",       "book",   "staff",  "orb",  "misc", "carrion", "gold",
};

bool pack_item_not_gold(const item_record& item) {
    return item_is_in_pack(item) && item.item_class != ICLASS_GOLD;
}

// Typing a class symbol in a menu selects every item of the class.
void add_class_hotkeys(InvEntry& entry, const item_record& item) {
    // The symbols go behind the item's letter, which has to stay first in hotkeys because the
    // loader, get_text and get_selitems read the front element. A class with no case here is
    // reached by its letter alone.
    switch (item.item_class) {
    case ICLASS_WEAPON: entry.add_hotkey(')'); break;
    case ICLASS_MISSILE: entry.add_hotkey('('); break;
    case ICLASS_ARMOUR: entry.add_hotkey('['); break;
    case ICLASS_WAND: entry.add_hotkey('/'); break;
    case ICLASS_FOOD: entry.add_hotkey('%'); break;
    case ICLASS_SCROLL: entry.add_hotkey('?'); break;
    case ICLASS_JEWELLERY: entry.add_hotkey(jewellery_is_amulet(item) ? '"' : '='); break;
    case ICLASS_POTION: entry.add_hotkey('!'); break;
    case ICLASS_BOOK:
        entry.add_hotkey('+');
        entry.add_hotkey(':');
        break;
    case ICLASS_STAFF:
        entry.add_hotkey('\\');
        entry.add_hotkey('|');
        break;
    case ICLASS_MISC: entry.add_hotkey('}'); break;
    case ICLASS_CORPSE: entry.add_hotkey('&'); break;
    case ICLASS_GOLD: entry.add_hotkey('$'); break;
    default: break;
    }
}

// Matches by the address of the record, not by its contents, so a preselection made from one list
// has no effect on a menu filled with copies of the same items. The first match decides the
// quantity.
void apply_preselection(const InvMenu& menu, InvEntry& entry) {
    if (menu.preselection == nullptr || entry.item == nullptr)
        return;
    for (const item_selection& selection : *menu.preselection) {
        if (selection.item == entry.item) {
            entry.selected_quantity = selection.quantity;
            return;
        }
    }
}

}  // namespace

std::string item_class_title(int item_class, bool terse) {
    if (item_class < 0 || item_class >= static_cast<int>(std::size(class_words)))
        return std::string();
    return terse ? class_words[item_class] : class_headings[item_class];
}

// ---- The lines and the title ----

InvEntry::InvEntry(const item_record& it) : MenuEntry(std::string(), MEL_ITEM, 0, 0), item(&it) {
    // The line keeps the address of the record, and get_text and the sort keys read through it, so
    // the record has to outlive the line.
    data = const_cast<item_record*>(&it);
    if (pack_item_not_gold(it)) {
        const std::string line = item_display_name(it, DESC_INVENTORY_EQUIP);
        text = line.size() > pack_prefix_length ? line.substr(pack_prefix_length) : std::string();
        hotkeys.push_back(index_to_letter(it.link));
    } else {
        text = item_display_name(it, DESC_NOCAP_A);
        // The loader hands out the next free letter in place of the blank.
        hotkeys.push_back(' ');
    }
    add_class_hotkeys(*this, it);
    quantity = it.quantity;
}

std::string InvEntry::get_text() const {
    const char letter = hotkeys.empty() ? ' ' : static_cast<char>(hotkeys.front());
    // With a stack of 5, selecting none gives '-', 3 gives '#' and all 5 gives '+'.
    const char mark = selected_quantity <= 0 ? '-' : selected_quantity < quantity ? '#' : '+';
    std::string line = std::string(" ") + letter + " " + mark + " " + text;
    if (inventory_value_mode != 0) {
        item_record copy = *item;
        const int value = item_gold_value(copy, true);
        if (value > 0)
            line += " (" + std::to_string(value) + " gold)";
    }
    if (current_options.show_inventory_weights) {
        // Masses are in tenths: 3 items of 35 make 105, printed as "(10.5 aum)".
        const int mass = item_unit_mass(*item) * item->quantity;
        char weight[weight_buffer_size];
        std::snprintf(weight, sizeof weight, "(%d.%d aum)", mass / 10, mass % 10);
        // Pads so that the weight ends one column short of the right edge: with 80 columns, a line
        // of 30 and a weight of 10 characters, field is 49 and 39 blanks bring the line to 79. The
        // test before append also keeps a negative difference from turning into a huge size_t.
        const int field = console_columns() - static_cast<int>(line.size()) - 1;
        const int length = static_cast<int>(std::strlen(weight));
        if (field > length)
            line.append(static_cast<std::size_t>(field - length), ' ');
        line += weight;
    }
    return line;
}

InvTitle::InvTitle(const Menu* menu, const std::string& txt, inv_title_fn fn)
    : MenuEntry(txt, MEL_TITLE, 0, 0), owner(menu), title_fn(fn) {}

std::string InvTitle::get_text() const {
    const std::string plain = MenuEntry::get_text();
    return title_fn != nullptr ? title_fn(owner, plain) : plain;
}

bool InvMenu::process_key(int key) {
    if (menu_type == MENU_DROP && !items.empty() && (key == key_ctrl_d || key == '@')) {
        // Read before the flags are cleared, since the new mode is the opposite of the old. Single
        // selection also sets the flag to leave on a choice; multiple selection goes without it.
        const bool was_multiple = (flags & MENU_MULTI_SELECT) != 0;
        flags &= ~(MENU_SINGLE_SELECT | MENU_MULTI_SELECT | MENU_LEAVE_ON_SELECT);
        flags |= was_multiple ? MENU_SINGLE_SELECT | MENU_LEAVE_ON_SELECT : MENU_MULTI_SELECT;
        deselect_all(true);
        selection.clear();
        draw_selection_count(0, true);
        return true;
    }
    return Menu::process_key(key);
}

char InvMenu::get_last_key() const {
    // std::isalnum is undefined for negative values, which a plain char may hold, hence the cast.
    // Keys outside the list below, where 27 is Escape, are reported as a blank.
    const unsigned char key = static_cast<unsigned char>(last_key);
    if (std::isalnum(key) || key == '$' || key == '-' || key == '?' || key == '*' || key == 27)
        return last_key;
    return ' ';
}

std::vector<item_selection> InvMenu::get_selitems() const {
    std::vector<item_selection> chosen;
    for (const MenuEntry* entry : selection) {
        // An entry that is not an item line yields a null item, and one without hotkeys yields key
        // 0, so users of the result have to allow for both.
        const auto* line = dynamic_cast<const InvEntry*>(entry);
        const int first = entry->hotkeys.empty() ? 0 : entry->hotkeys.front();
        chosen.emplace_back(first, entry->selected_quantity, line != nullptr ? line->item : nullptr);
    }
    return chosen;
}

// ---- Sort keys ----

int inv_entry_quantity(const InvEntry* entry) {
    return entry->quantity;
}

int inv_entry_slot(const InvEntry* entry) {
    return entry->item->link;
}

// Gives chunks a sort value on either side of 0, the value of everything else. A special of 50
// becomes 51 and 100 becomes -200, while for the listed species 50 becomes -250. In ascending
// order the negative group comes first, then the items that are not chunks, then the remaining
// chunks. The step of one at the end keeps a chunk from landing on 0.
int inv_entry_freshness(const InvEntry* entry) {
    const item_record& item = *entry->item;
    if (item.item_class != ICLASS_FOOD || item.kind != FOOD_CHUNK)
        return 0;
    int value = item.special;
    const int species = you.species;
    if (value > chunk_rot_threshold || species == SPECIES_TROLL || species == SPECIES_KOBOLD
        || species == SPECIES_GHOUL || species == SPECIES_OGRE || species == SPECIES_HILL_ORC)
        value -= chunk_rot_shift;
    if (value >= 0)
        ++value;
    return value;
}

bool inv_entry_equipped(const InvEntry* entry) {
    return pack_item_equip_slot(*entry->item) != -1;
}

// 0 for equipped and 1 for the rest, so an ascending comparison puts equipped items first; the
// other keys with "not" in their names work the same way.
int inv_entry_not_equipped(const InvEntry* entry) {
    return inv_entry_equipped(entry) ? 0 : 1;
}

bool inv_entry_known_artefact(const InvEntry* entry) {
    const item_record& item = *entry->item;
    // The kind must be known first, otherwise the sorted order would give away an unidentified
    // artefact.
    return item_has_flags(item, IFLAG_KIND_KNOWN) && item_is_artefact(item);
}

int inv_entry_not_known_artefact(const InvEntry* entry) {
    return inv_entry_known_artefact(entry) ? 0 : 1;
}

bool inv_entry_known_ego(const InvEntry* entry) {
    const item_record& item = *entry->item;
    const bool branded_class = item.item_class == ICLASS_WEAPON || item.item_class == ICLASS_MISSILE
                               || item.item_class == ICLASS_ARMOUR;
    // special counts as an ego only for weapons, missiles and armour, since other classes keep
    // other numbers there, such as the chunk value read by inv_entry_freshness. Leaving out
    // artefacts keeps this key from overlapping inv_entry_known_artefact.
    return item_has_flags(item, IFLAG_KIND_KNOWN) && !item_is_artefact(item) && item.special != 0
           && branded_class;
}

int inv_entry_not_known_ego(const InvEntry* entry) {
    return inv_entry_known_ego(entry) ? 0 : 1;
}

bool inv_entry_glowing(const InvEntry* entry) {
    const item_record& item = *entry->item;
    if (item_has_flags(item, IFLAG_KIND_KNOWN))
        return false;
    const bool equipment_class = item.item_class == ICLASS_WEAPON
                                 || item.item_class == ICLASS_MISSILE
                                 || item.item_class == ICLASS_ARMOUR;
    return item_cosmetic_bits(item) != 0 || (item_is_artefact(item) && equipment_class);
}

int inv_entry_not_glowing(const InvEntry* entry) {
    return inv_entry_glowing(entry) ? 0 : 1;
}

int inv_entry_known_cursed(const InvEntry* entry) {
    return item_known_cursed(*entry->item) ? 1 : 0;
}

std::string inv_entry_full_name(const InvEntry* entry) {
    return entry->text;
}

std::string inv_entry_qualified_name(const InvEntry* entry) {
    // Sorting can ask for the name in many comparisons, so it is built on first use. An empty
    // cache means not built yet; a later change to the item does not show here.
    if (entry->qualified_name_cache.empty())
        entry->qualified_name_cache = item_display_name(*entry->item, DESC_QUALNAME);
    return entry->qualified_name_cache;
}

std::string inv_entry_base_name(const InvEntry* entry) {
    if (entry->base_name_cache.empty())
        entry->base_name_cache = item_display_name(*entry->item, DESC_BASENAME);
    return entry->base_name_cache;
}

// ---- Sorting ----

bool compare_by_comparisons(const InvEntry* a, const InvEntry* b,
                            const std::vector<item_comparison>& comparisons) {
    for (const item_comparison& comparison : comparisons) {
        const int result = comparison.compare(a, b);
        if (result != 0)
            return result < 0;
    }
    // A tie on every key has to answer false: the standard sorts need a strict ordering, where
    // neither of two equal elements precedes the other.
    return false;
}

const menu_sort_condition* find_menu_sort_spec(const InvMenu& menu) {
    for (const menu_sort_condition& condition : current_options.sort_menus)
        if (condition.matches(menu.menu_type))
            return &condition;
    return nullptr;
}

void sort_menu_entries(std::vector<InvEntry*>& lines, const menu_sort_condition* condition) {
    if (condition == nullptr || condition->sort == -1)
        return;
    // The loader passes one class group at a time, so with a threshold of 20 a group of 19 keeps
    // its given order while a group of 20 in the same menu is sorted.
    if (static_cast<int>(lines.size()) < condition->sort)
        return;
    // Stable, so that lines equal under every key keep the order they were given in.
    std::stable_sort(lines.begin(), lines.end(), menu_entry_comparator(*condition));
}

// ---- Filling and titling ----

void load_items_into_menu(InvMenu& menu, const std::vector<const item_record*>& items,
                          const inventory_entry_transform& transform) {
    // Counted first so that a class without items gets no heading. Null pointers and classes
    // outside 0 to 16 are passed over here and by the loop below, so they never appear.
    int counts[loader_class_count] = {};
    for (const item_record* item : items)
        if (item != nullptr && item->item_class >= 0 && item->item_class < loader_class_count)
            ++counts[item->item_class];

    hotkey_letter letter;
    // Chosen once for the whole load from menu_type, which therefore has to be set before this
    // call.
    const menu_sort_condition* condition = find_menu_sort_spec(menu);

    for (int cls = 0; cls < loader_class_count; ++cls) {
        if (counts[cls] == 0)
            continue;
        menu.add_entry(new MenuEntry(item_class_title(cls, false), MEL_SUBTITLE, 0, 0));

        std::vector<InvEntry*> group;
        for (const item_record* item : items)
            if (item != nullptr && item->item_class == cls)
                group.push_back(new InvEntry(*item));
        sort_menu_entries(group, condition);

        for (InvEntry* entry : group) {
            // Letters are given after sorting, so they run down the screen in order, and before
            // the transform, which thus sees the final hotkeys and selected quantity.
            if (!entry->hotkeys.empty() && entry->hotkeys.front() == ' ')
                entry->hotkeys.front() = letter++;
            apply_preselection(menu, *entry);
            // The transform may have deleted the line, so entry must not be used after this call.
            // A null answer drops the line, but its letter stays used up and the class heading
            // remains.
            MenuEntry* added = transform ? transform(entry) : entry;
            if (added != nullptr)
                menu.add_entry(added);
        }
    }

    if (static_cast<int>(items.size()) > max_lines_per_page)
        menu.set_max_page_size(max_lines_per_page);
}

// The pointers go into the vector's own storage, so it must stay alive and must not be resized as
// long as a menu uses them.
std::vector<const item_record*> items_as_pointers(const std::vector<item_record>& items) {
    std::vector<const item_record*> pointers;
    pointers.reserve(items.size());
    for (const item_record& item : items)
        pointers.push_back(&item);
    return pointers;
}

void make_inventory_title(InvMenu& menu, const std::string& text) {
    std::string title = text;
    if (title.empty()) {
        // Burden and capacity are in tenths: 455 of 1300 reads "45.5/130.0 aum (35%", the
        // percentage rounded down.
        const int carried = you.burden;
        const int capacity = carrying_capacity(BS_UNENCUMBERED);
        // A capacity of 0 or less (very low strength) shows as a full pack, never divides by 0.
        const int percent = capacity > 0 ? carried * 100 / capacity : 100;
        int used = 0;
        for (const item_record& item : you.inventory)
            if (item_record_in_use(item))
                ++used;
        char buffer[title_buffer_size];
        std::snprintf(buffer, sizeof buffer, "Inventory: %d.%d/%d.%d aum (%d%%, %d/%d slots)",
                      carried / 10, carried % 10, capacity / 10, capacity % 10, percent, used,
                      ENDOFPACK);
        title = buffer;
    }
    // menu.title_fn is copied at this point, so setting it later does not affect this title.
    menu.set_title(new InvTitle(&menu, title, menu.title_fn));
}
