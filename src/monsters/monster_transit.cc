#include "monsters/monster_transit.h"

#include "core/level_state.h"

std::map<level_id, monster_transit_list, level_id_order> monster_transit_lists;

void reset_monster_transit_lists() { monster_transit_lists.clear(); }

void monster_send_to_level(const monsters& monster, const level_id& destination) {
    monster_in_transit follower;
    follower.monster = monster;
    for (int slot = 0; slot < NUM_MONSTER_SLOTS; ++slot) {
        const int index = monster.inventory[slot];
        if (index >= 0 && index < MAX_ITEMS)
            follower.items[slot] = current_level.items[index];
    }
    monster_transit_lists[destination].push_back(follower);
}

monster_transit_list* monster_transit_list_for(const level_id& destination) {
    auto it = monster_transit_lists.find(destination);
    return it == monster_transit_lists.end() ? nullptr : &it->second;
}
