// Counting the worn armour pieces that carry an ego.
#include "player/worn_ego.h"

#include "items/item_properties.h"
#include "player/player_equipment.h"
#include "world/player.h"

// One armour slot gives 0 or 1, and the all-slots value gives the number of matches from cloak to
// body armour. A slot outside that range counts nothing instead of reaching other equipment.
int count_worn_ego(int slot, int ego) {
    const int first = slot == all_armour_slots ? EQ_CLOAK : slot;
    const int last = slot == all_armour_slots ? EQ_BODY_ARMOUR : slot;
    if (first < EQ_CLOAK || last > EQ_BODY_ARMOUR)
        return 0;
    int count = 0;
    for (int eq = first; eq <= last; ++eq) {
        const item_record* worn = player_equipped_item(eq);
        if (worn != nullptr && worn->item_class == ICLASS_ARMOUR && armour_ego(*worn) == ego)
            ++count;
    }
    return count;
}
