// When two items form one stack: the stackable classes and the flags that must agree.
#include "items/item_stacking.h"

#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"

namespace {

// Every flag except the identification bits, dropped, thrown, the cosmetic field and the
// two note bits: curses, artefact marks and the make must agree.
constexpr unsigned stack_flag_mask = 0xe7f83ff0u;

bool plusses_must_agree(item_class_type item_class) {
    return item_class == ICLASS_WEAPON || item_class == ICLASS_MISSILE || item_class == ICLASS_MISC;
}

}  // namespace

bool item_is_stackable(const item_record& item) {
    if (!item_record_in_use(item))
        return false;
    switch (item.item_class) {
    case ICLASS_MISSILE:
    case ICLASS_SCROLL:
    case ICLASS_POTION:
    case ICLASS_UNUSED_9:
    case ICLASS_GOLD: return true;
    case ICLASS_FOOD: return item.kind != FOOD_CHUNK;
    case ICLASS_MISC: return item_is_rune(item);
    default: return false;
    }
}

unsigned item_known_ident_bits(const item_record& item) {
    const unsigned mask = item_ident_mask(item);
    unsigned bits = item.flags & mask;
    if ((mask & IFLAG_KIND_KNOWN) && item_kind_known(item))
        bits |= IFLAG_KIND_KNOWN;
    return bits;
}

bool items_can_stack(const item_record& a, const item_record& b, bool force) {
    if (!force && (!item_is_stackable(a) || !item_is_stackable(b)))
        return false;
    if (a.item_class != b.item_class || a.kind != b.kind)
        return false;
    if (a.item_class == ICLASS_GOLD)
        return true;
    if (plusses_must_agree(a.item_class)
        && (a.plus != b.plus || a.plus2 != b.plus2 || a.special != b.special))
        return false;
    if (item_known_ident_bits(a) != item_known_ident_bits(b))
        return false;
    if ((a.flags & stack_flag_mask) != (b.flags & stack_flag_mask))
        return false;
    if (a.item_class == ICLASS_POTION && a.special != b.special
        && !(item_kind_known(a) && item_kind_known(b)))
        return false;
    return a.inscription == b.inscription || a.inscription.empty() || b.inscription.empty();
}
