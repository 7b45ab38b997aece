/*
 * Keeps monsters that are between levels and puts them down when their destination is the current
 * level. A departing monster is copied together with its items, since its inventory holds only
 * indices into the item table of the level it leaves. The copies wait in one list per destination,
 * oldest first. On arrival a copy gets a monster slot, a cell and fresh item slots, and leaves the
 * list only if that succeeded.
 */
#include "monsters/monster_transit.h"

#include <functional>
#include <vector>

#include "core/global_resets.h"
#include "core/hex_region.h"
#include "world/level_state.h"
#include "core/random.h"
#include "items/level_item_slots.h"
#include "monsters/monster_slot.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "travel/level_identity.h"

namespace {

constexpr int floor_feature = 67;
constexpr int nearby_rings = 6;
constexpr int random_cell_tries = 601;

bool free_ground(const coord_def& cell, const coord_def& player_cell) {
    // The bounds test stands first because the grid lookups after it need a cell on the map.
    // Feature numbers from 67 up count as ground here, while cell_anywhere takes 67 alone.
    return in_bounds(cell) && cell != player_cell && current_level.monster_grid(cell) == NO_MONSTER &&
           current_level.feature_grid(cell) >= floor_feature;
}

// Uniform among the first ring with any free ground; (-1, -1) when none.
coord_def cell_near_player() {
    const hex_pos centre(you.position());
    for (int radius = 1; radius <= nearby_rings; ++radius) {
        coord_def chosen(-1, -1);
        int candidates = 0;
        for (const hex_vec& step : hex_ring(radius, 0)) {
            // The k-th free cell replaces the choice with chance 1/k, which makes all equally
            // likely without storing them. With three, the first survives with 1/2 x 2/3 = 1/3.
            // Cells that are not free cost no draw.
            const coord_def cell = (centre + step).cell;
            if (free_ground(cell, centre.cell) && one_chance_in(++candidates))
                chosen = cell;
        }
        if (candidates > 0)
            return chosen;
    }
    return coord_def(-1, -1);
}

coord_def cell_anywhere() {
    for (int attempt = 0; attempt < random_cell_tries; ++attempt) {
        const int x = random_range(6, 105);
        const coord_def cell(x, random_range(6, 105));
        if (current_level.feature_grid(cell) == floor_feature && current_level.monster_grid(cell) == NO_MONSTER)
            return cell;
    }
    return coord_def(-1, -1);
}

void give_items(monsters& mon, const monster_in_transit& traveller) {
    for (int slot = 0; slot < NUM_MONSTER_SLOTS; ++slot) {
        // The copied index refers to the old level's items, so it is wiped even if the slot was
        // empty or no item slot is free here; in the latter case the monster arrives without that
        // item.
        mon.inventory[slot] = NO_ITEM;
        if (traveller.items[slot].item_class == ICLASS_NONE)
            continue;
        const int index = get_free_item_slot(0);
        if (index == NO_ITEM)
            continue;
        item_record& item = current_level.items[index];
        item = traveller.items[slot];
        // The item is carried, so the cell and pile link copied from the old level must not
        // survive.
        item.x = item.y = 0;
        item.link = NO_ITEM;
        mon.inventory[slot] = static_cast<short>(index);
    }
}

// Looks up with find, so asking about a level nobody is bound for creates no entry. An emptied
// list is erased here, after the operation; the operation itself must therefore not erase the
// level's entry.
void apply_to_transit_list(const level_id& here, const std::function<void(monster_transit_list&)>& operation) {
    auto it = monster_transit_lists.find(here);
    if (it == monster_transit_lists.end())
        return;
    operation(it->second);
    if (it->second.empty())
        monster_transit_lists.erase(it);
}

// Oldest first, since the draws follow the list's order.
void remove_arrivals(monster_transit_list& list, const std::function<bool(const monster_in_transit&)>& arrives) {
    for (auto it = list.begin(); it != list.end();)
        it = arrives(*it) ? list.erase(it) : std::next(it);
}

}  // namespace

std::map<level_id, monster_transit_list, level_id_order> monster_transit_lists;

void reset_monster_transit_lists() { monster_transit_lists.clear(); }

static const global_reset_registration reset_monster_transit_lists_registration(
    210, reset_monster_transit_lists, {"monster_transit_lists"});

// Only reads the level: the monster and its items stay where they are, and removing them is left
// to the caller.
void monster_send_to_level(const monsters& monster, const level_id& destination) {
    monster_in_transit traveller;
    traveller.monster = monster;
    for (int slot = 0; slot < NUM_MONSTER_SLOTS; ++slot) {
        const int index = monster.inventory[slot];
        if (index >= 0 && index < MAX_ITEMS)
            traveller.items[slot] = current_level.items[index];
    }
    queue_monster_for_level(destination, traveller);
}

void queue_monster_for_level(const level_id& destination, const monster_in_transit& traveller) {
    // Creates the list if this is the first monster bound for that level.
    monster_transit_list& list = monster_transit_lists[destination];
    list.push_back(traveller);
    trim_transit_list(list);
}

void trim_transit_list(monster_transit_list& list) {
    const auto too_many = [&list] { return list.size() > static_cast<std::size_t>(max_transit_monsters); };
    // Uniques are passed over, and the walk stops as soon as the size fits. If 100 uniques wait
    // and an ordinary monster is appended, the newcomer itself is the one dropped.
    for (auto it = list.begin(); it != list.end() && too_many();) {
        if (monster_type_is_unique(it->monster.type))
            ++it;
        else
            it = list.erase(it);
    }
    // Reached with work to do only when more than 100 uniques are left; then the oldest go.
    while (too_many())
        list.pop_front();
}

// The pointer stays good only until the level's entry is erased, which placing the last waiting
// monster does.
monster_transit_list* monster_transit_list_for(const level_id& destination) {
    auto it = monster_transit_lists.find(destination);
    return it == monster_transit_lists.end() ? nullptr : &it->second;
}

bool transit_monster_arrive(const monster_in_transit& traveller, bool near_player) {
    int slot = 0;
    while (slot < transit_arrival_slots && current_level.mons[slot].is_alive())
        ++slot;
    if (slot == transit_arrival_slots)
        return false;
    monsters& mon = current_level.mons[slot];
    // Overwrites the whole dead slot, so position, target and inventory are still those of the old
    // level until the steps below replace them.
    mon = traveller.monster;
    coord_def cell = near_player ? cell_near_player() : coord_def(-1, -1);
    if (cell.x < 0)
        cell = cell_anywhere();
    // No cell near the player nor anywhere else: the slot is given up. No item slot has been taken
    // yet, and the traveller stays on its list for another attempt.
    if (cell.x < 0) {
        mon.set_position(coord_def(0, 0));
        monster_reset(mon);
        return false;
    }
    mon.set_position(cell);
    current_level.monster_grid(cell) = static_cast<unsigned char>(slot);
    mon.target_x = mon.target_y = 0;
    mon.flags = (mon.flags & ~MF_FOLLOWS_PLAYER) | MF_JUST_SUMMONED;
    // Has to follow the copy of the monster, which would otherwise overwrite the new item indices.
    give_items(mon, traveller);
    return true;
}

void place_arriving_followers(const level_id& here) {
    apply_to_transit_list(here, [](monster_transit_list& list) {
        remove_arrivals(list, [](const monster_in_transit& traveller) {
            // The flag is tested first, so other monsters in the list are neither placed nor
            // removed.
            return (traveller.monster.flags & MF_FOLLOWS_PLAYER) && transit_monster_arrive(traveller, true);
        });
    });
}

void place_transit_monsters_at_random(const level_id& here) {
    apply_to_transit_list(here, [](monster_transit_list& list) {
        remove_arrivals(list, [](const monster_in_transit& traveller) {
            // The coin is tossed before a place is sought. Those that lose it, or find no place,
            // go on waiting; followers still in the list take part too.
            return !coinflip() && transit_monster_arrive(traveller, false);
        });
    });
}

void place_arriving_followers() { place_arriving_followers(current_level_id()); }
void place_transit_monsters_at_random() { place_transit_monsters_at_random(current_level_id()); }
