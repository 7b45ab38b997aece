// Taking a free item slot of the level, and culling the floor when the slots run out.
#include "items/level_item_slots.h"

#include <cstdlib>

#include "world/level_state.h"
#include "core/random.h"
#include "items/artefact.h"
#include "items/item_chains.h"
#include "items/level_item_removal.h"
#include "items/level_items.h"
#include "world/player.h"
#include "ui/message.h"

namespace {

constexpr int cull_reserve_limit = 10;
constexpr int cull_first_cell = 5;
constexpr int spared_radius = 8;
constexpr int cull_chance_below = 15;

bool near_player(int x, int y) {
    return std::abs(x - you.grid_pos.x) <= spared_radius && std::abs(y - you.grid_pos.y) <= spared_radius;
}

// The artefact status must be written while the record still holds its special, since destroying
// resets it. The destroy call gets false because forgetting there would turn a fixed artefact's
// lost status back into not existing.
void cull_one(int index) {
    const item_record& item = current_level.items[index];
    if (item_is_fixed_artefact(item))
        set_fixed_artefact_status(ICLASS_WEAPON, item.special, UNIQ_LOST_IN_ABYSS);
    else
        forget_unique_item(index);
    destroy_level_item(index, false);
}

}  // namespace

int get_free_item_slot(int reserve) {
    for (int i = 0; i < MAX_ITEMS - reserve; ++i) {
        if (!item_record_in_use(current_level.items[i])) {
            current_level.items[i].reset();
            return i;
        }
    }
    // A caller that leaves a large reserve is refused here rather than served at the cost of items
    // on the floor.
    if (reserve > cull_reserve_limit)
        return NO_ITEM;
    const int freed = cull_level_items();
    if (freed != NO_ITEM)
        current_level.items[freed].reset();
    return freed;
}

// Walks cell stacks only, so items carried by monsters are not touched. The result is the first
// item culled in cell order, not the lowest index.
int cull_level_items() {
    mpr("Too many items on level, removing some.", MSGCH_WARN);
    int first = NO_ITEM;
    for (int x = cull_first_cell; x < hex_array_size; ++x) {
        for (int y = cull_first_cell; y < hex_array_size; ++y) {
            if (near_player(x, y))
                continue;
            for_each_cell_item(x, y, [&](int i) {
                // The kind test comes first, so food, Orbs and runes use no random draw.
                if (!item_may_be_culled(i) || random2(100) >= cull_chance_below)
                    return;
                cull_one(i);
                if (first == NO_ITEM)
                    first = i;
            });
        }
    }
    return first;
}
