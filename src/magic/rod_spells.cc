// The spells a rod holds.
#include "magic/rod_spells.h"

#include "items/identification.h"
#include "items/item_kinds.h"
#include "magic/spell_books.h"

int rod_spell_count(const item_record& item, bool need_identified) {
    if (item.item_class != ICLASS_STAFF)
        return -1;
    if (item.kind < STAFF_SMITING || item.kind >= NUM_STAVES)
        return 0;
    if (need_identified && !item_kind_known(item))
        return 0;
    const int row = item_spellbook_index(item);
    int count = 0;
    for (int slot = 0; slot < SPELLBOOK_SLOTS; ++slot)
        if (book_slot_has_spell(row, slot))
            ++count;
    return count;
}
