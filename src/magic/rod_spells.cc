// The spells a rod holds.
#include "magic/rod_spells.h"

#include "items/identification.h"
#include "items/item_kinds.h"

namespace {

constexpr int no_spell = 250;
constexpr int first_rod = STAFF_SMITING;
constexpr int num_rods = NUM_STAVES - STAFF_SMITING;

// TODO: the book rows with the rest of the spell-book table; these are its rod rows, by
// staff kind from smiting on.
constexpr int rod_spell_rows[num_rods][8] = {
    {45, no_spell, no_spell, no_spell, no_spell, no_spell, no_spell, no_spell},
    {50, 146, 77, 61, no_spell, no_spell, no_spell, no_spell},
    {26, 15, 6, no_spell, no_spell, no_spell, no_spell, no_spell},
    {27, 161, 29, no_spell, no_spell, no_spell, no_spell, no_spell},
    {128, 6, 17, no_spell, no_spell, no_spell, no_spell, no_spell},
    {55, 18, 16, no_spell, no_spell, no_spell, no_spell, no_spell},
    {50, 198, 2, 159, no_spell, no_spell, no_spell, no_spell},
    {178, 58, 73, 64, no_spell, no_spell, no_spell, no_spell},
    {50, 146, 82, 119, no_spell, no_spell, no_spell, no_spell},
    {12, no_spell, no_spell, no_spell, no_spell, no_spell, no_spell, no_spell},
    {138, 35, 94, 56, no_spell, no_spell, no_spell, no_spell},
};

}  // namespace

int rod_spell_count(const item_record& item, bool need_identified) {
    if (item.item_class != ICLASS_STAFF)
        return -1;
    if (item.kind < first_rod || item.kind >= NUM_STAVES)
        return 0;
    if (need_identified && !item_kind_known(item))
        return 0;
    int count = 0;
    for (int spell : rod_spell_rows[item.kind - first_rod])
        if (spell != no_spell)
            ++count;
    return count;
}
