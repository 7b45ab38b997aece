// The identification knowledge of kinds and items, the identification note, the menu-colour
// words and the menu of recognised kinds.
#include "items/identification.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "core/global_resets.h"
#include "items/artefact.h"
#include "items/inventory_lists.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_origin.h"
#include "items/item_properties.h"
#include "options/option_values.h"
#include "records/notes.h"
#include "ui/inv_menu.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"

item_id_table_type item_id_table;

namespace {

constexpr unsigned mask_plusses = IFLAG_PLUSES_KNOWN;
constexpr unsigned mask_kind = IFLAG_KIND_KNOWN;
constexpr unsigned mask_curse = IFLAG_CURSE_KNOWN;
constexpr unsigned mask_properties = IFLAG_PROPS_KNOWN;

// The class of each tracked row and the number of its kinds that the recognised list shows.
constexpr struct {
    item_class_type item_class;
    // Limits the loop of show_known_items and is separate from NUM_ID_KINDS, the width of the
    // table.
    int kinds;
} id_rows[] = {
    {ICLASS_WAND, NUM_WANDS},
    {ICLASS_SCROLL, NUM_SCROLLS},
    {ICLASS_JEWELLERY, NUM_JEWELLERY},
    {ICLASS_POTION, NUM_POTIONS},
};
// The position in id_rows is also the row in item_id_table, so the order must stay wands, scrolls,
// jewellery, potions or saved knowledge would move to another class. The assertion checks the
// number of rows, not their order.
static_assert(std::size(id_rows) == NUM_ID_ROWS);

constexpr int temporary_item_colour = 1;

bool kind_in_table(int kind) {
    return kind >= 0 && kind < NUM_ID_KINDS;
}

}  // namespace

int id_row_of_class(int item_class) {
    for (int row = 0; row < NUM_ID_ROWS; ++row)
        if (id_rows[row].item_class == item_class)
            return row;
    // This value equals NUM_ID_ROWS, one past the last row, so callers must test for it before
    // indexing the table.
    return ID_ROW_UNTRACKED;
}

item_id_table_type& get_item_id_table() {
    return item_id_table;
}

void clear_item_id_table() {
    item_id_table.init(ID_UNKNOWN);
}

static const global_reset_registration clear_item_id_table_registration(
    140, clear_item_id_table, {"item_id_table"});

item_id_state get_kind_id_state(int item_class, int kind) {
    const int row = id_row_of_class(item_class);
    if (row == ID_ROW_UNTRACKED || !kind_in_table(kind))
        return ID_UNKNOWN;
    return item_id_table[row][kind];
}

void set_kind_id_state(int item_class, int kind, item_id_state state, bool force) {
    const int row = id_row_of_class(item_class);
    // The kind is checked as the getter checks it: kinds come from saves, level designs and Lua.
    if (row == ID_ROW_UNTRACKED || !kind_in_table(kind))
        return;
    // The enum has int as its underlying type, so a value converted from a number can lie outside
    // the four states.
    if (state < ID_UNKNOWN || state > ID_KNOWN)
        return;
    item_id_state& stored = item_id_table[row][kind];
    // Without force knowledge never falls back.
    if (!force && stored >= state)
        return;
    // Reached with an equal state only when forced. Returning here keeps autoinscribe_pending for
    // real changes. Forcing ID_MONSTER_TRIED over ID_TRIED does lower the cell from 2 to 1.
    if (stored == state)
        return;
    stored = state;
    autoinscribe_pending = true;
}

bool item_kind_known(const item_record& item) {
    if (item_has_flags(item, IFLAG_KIND_KNOWN))
        return true;
    // The table speaks for ordinary items of a kind. An artefact sharing a known kind is
    // recognised only by its own flag, tested above.
    if (item_is_artefact(item))
        return false;
    if (id_row_of_class(item.item_class) == ID_ROW_UNTRACKED)
        return false;
    return get_kind_id_state(item.item_class, item.kind) == ID_KNOWN;
}

// True for the two states between unknown and known; a kind that has become known no longer counts
// as tried.
bool item_kind_tried(const item_record& item) {
    if (item_kind_known(item) || item_is_artefact(item))
        return false;
    if (id_row_of_class(item.item_class) == ID_ROW_UNTRACKED || !kind_in_table(item.kind))
        return false;
    const item_id_state state = get_kind_id_state(item.item_class, item.kind);
    return state == ID_MONSTER_TRIED || state == ID_TRIED;
}

// Builds the mask in two stages: the class gives the bits that can matter, then the corrections
// below adapt them to this item. Bits left out count as nothing to learn, so an unbranded missile
// needs only its plusses known.
unsigned item_ident_mask(const item_record& item) {
    unsigned mask;
    switch (item.item_class) {
    case ICLASS_MISSILE:
        mask = missile_brand(item) != 0 ? mask_plusses | mask_kind : mask_plusses;
        break;
    case ICLASS_WAND: mask = mask_plusses | mask_kind; break;
    case ICLASS_FOOD: mask = 0; break;
    case ICLASS_JEWELLERY:
        mask = mask_kind | mask_curse;
        if (ring_has_plusses(item) != 0)
            mask |= mask_plusses;
        break;
    case ICLASS_MISC: mask = item_is_rune(item) ? 0 : mask_kind; break;
    case ICLASS_SCROLL:
    case ICLASS_POTION:
    case ICLASS_BOOK:
    case ICLASS_STAFF:
    case ICLASS_ORB: mask = mask_kind; break;
    default: mask = mask_curse | mask_kind | mask_plusses | mask_properties; break;
    }
    // Knowledge from the table replaces the flag on the item: a potion of a known kind goes from
    // mask_kind to 0, with nothing left to learn, though its own flag was never set.
    if (item_kind_known(item))
        mask &= ~mask_kind;
    // Applies to every class, so an artefact ring also needs its properties known, which the
    // jewellery case does not ask for.
    if (item_is_artefact(item))
        mask |= mask_properties;
    return mask;
}

bool item_fully_identified(const item_record& item) {
    return item_has_flags(item, item_ident_mask(item));
}

void set_ident_bits(item_record& item, unsigned bits) {
    if (!item_has_flags(item, bits)) {
        item.flags |= bits;
        autoinscribe_pending = true;
    }
    // Runs even when the bits were already set, so an item identified while notes were off can
    // still get its note at a later call. IFLAG_NOTED_IDENT keeps it to one note per item.
    if (!notes_active() || item_has_flags(item, IFLAG_NOTED_IDENT))
        return;
    if (!item_fully_identified(item) || !item_is_noteworthy(item))
        return;
    const std::string name = item_display_name(item, DESC_NOCAP_A);
    const std::string origin = describe_item_origin(item);
    record_note(note_record(nk_item_identified, 0, 0, name.c_str(), origin.c_str()));
    // The acquisition note would only repeat what this one says.
    item.flags |= IFLAG_NOTED_IDENT | IFLAG_NOTED_GOT;
}

bool item_is_noteworthy(const item_record& item) {
    // An artefact not yet fully identified is not refused; it can still qualify below by its name.
    if (item_is_artefact(item) && item_fully_identified(item))
        return true;
    const std::string name = item_display_name(item, DESC_PLAIN);
    for (const basic_text_pattern& pattern : current_options.note_items)
        if (pattern.matches(name))
            return true;
    return false;
}

std::string item_menu_colour_prefix(const item_record& item) {
    std::string prefix;
    if (current_options.menu_colour_prefix_id) {
        // The item's own flag decides first; food and corpses count as identified without one.
        if (item_has_flags(item, IFLAG_KIND_KNOWN) || item.item_class == ICLASS_FOOD
            || item.item_class == ICLASS_CORPSE) {
            prefix = "identified ";
        } else if (get_kind_id_state(item.item_class, item.kind) != ID_KNOWN) {
            // An untracked class has no stored state and reads as ID_UNKNOWN, so a weapon without
            // the kind flag ends here.
            prefix = "unidentified ";
        } else if (item.item_class == ICLASS_WAND) {
            prefix = "known ";
        } else if (item.item_class == ICLASS_JEWELLERY && !jewellery_is_amulet(item)
                   && (item.plus != 0 || item.plus2 != 0)) {
            // Here the kind is known from the table but the item's own flag is missing. A ring
            // with plus 3 is therefore "known ", while an amulet, or a ring with both values 0, is
            // "identified ".
            prefix = "known ";
        } else {
            prefix = "identified ";
        }
    }
    if (current_options.menu_colour_prefix_class)
        prefix += item_class_title(item.item_class, true) + " ";
    return prefix;
}

// Makes one temporary item per known kind, only so that the naming and menu code has something to
// work on; no real item is touched.
void show_known_items() {
    std::vector<item_record> known;
    for (const auto& row : id_rows) {
        for (int kind = 0; kind < row.kinds; ++kind) {
            if (get_kind_id_state(row.item_class, kind) != ID_KNOWN)
                continue;
            item_record item;
            item.item_class = row.item_class;
            item.kind = static_cast<unsigned char>(kind);
            item.colour = temporary_item_colour;
            item.quantity = 1;
            known.push_back(item);
        }
    }
    if (known.empty()) {
        mpr("You don't recognise anything yet!", MSGCH_PLAIN);
        return;
    }

    // Holds pointers into known, so known must be complete by now, as a later push_back could move
    // its elements, and must live until the menu has been shown.
    std::vector<std::pair<std::string, const item_record*>> named;
    named.reserve(known.size());
    for (const item_record& item : known)
        named.emplace_back(item_display_name(item, DESC_PLAIN, false, false, false), &item);
    // Compares names alone and is stable, so kinds with equal names keep the order of id_rows and
    // never depend on addresses.
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const item_record*> items;
    items.reserve(named.size());
    for (const auto& entry : named)
        items.push_back(entry.second);

    InvMenu menu;
    make_inventory_title(menu, "You recognise:");
    load_items_into_menu(menu, items, [](InvEntry* line) -> MenuEntry* {
        // The name is read through line before line is deleted; the plain entry then takes its
        // place in the menu.
        auto* plain = new MenuEntry(" " + item_display_name(*line->item, DESC_PLAIN), MEL_ITEM);
        delete line;
        return plain;
    });
    menu.set_flags(0, true);
    menu.show();
    redraw_everything();
}
