// Small questions about an item that monster, god and magic code ask: curses, armour class
// and spell lists.
#include "items/item_predicates.h"

#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "magic/rod_spells.h"

namespace {

constexpr int staff_row_offset = 37;

}  // namespace

bool is_cursed_item(const item_record& item) {
    return item_is_cursed(item);
}

int armour_total_ac(const item_record& item) {
    if (!item_record_in_use(item) || item.item_class != ICLASS_ARMOUR)
        return 0;
    return item_table_property(item, 0) + item.plus;
}

int item_spellbook_index(const item_record& item) {
    // A kind from a save or a script must not reach past the table.
    if (item.item_class == ICLASS_BOOK && item.kind < NUM_BOOK_KINDS)
        return item.kind;
    if (item.item_class == ICLASS_STAFF && item.kind < NUM_STAVES)
        return item.kind + staff_row_offset;
    return -1;
}

bool item_has_spell_list(const item_record& item) {
    if (item.item_class == ICLASS_BOOK)
        return item_kind_known(item) && item.kind != BOOK_DESTRUCTION && item.kind != BOOK_MANUAL;
    return staff_is_rod(item) && rod_spell_count(item, true) > 1;
}
