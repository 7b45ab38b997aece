/*
 * Picks random monster types that can stand on a given terrain, from four lists built together on
 * the first request. The two mapping functions must stay inverse to each other: one chooses the
 * feature a list is built for, the other the list a feature is looked up in. A reset drops the
 * lists and the filled flag together, which makes the next pick rebuild them.
 */
#include "monsters/monster_habitat_lists.h"

#include "core/global_resets.h"
#include "world/level_state.h"
#include "core/random.h"
#include "monsters/monster_habitat.h"
#include "world/monster_species.h"

monster_habitat_lists monsters_by_habitat;

void reset_monster_habitat_lists() { monsters_by_habitat = monster_habitat_lists(); }

static const global_reset_registration reset_monster_habitat_lists_registration(
    200, reset_monster_habitat_lists, {"monsters_by_habitat"});

int habitat_list_feature(int list) {
    switch (list) {
    case 1: return 65;
    case 2: return 62;
    case 3: return 61;
    default: return 67;
    }
}

int habitat_list_index(int feature) {
    switch (feature) {
    case 61: return 3;
    case 62: return 2;
    case 65: return 1;
    // Features without a list of their own share the floor list.
    default: return 0;
    }
}

void build_monster_habitat_lists() {
    for (int list = 0; list < NUM_HABITAT_LISTS; ++list) {
        std::vector<int>& types = monsters_by_habitat.lists[list];
        // Clearing first keeps a repeated build from entering types twice, which would skew the
        // pick.
        types.clear();
        for (int type = 0; type < NUM_MONSTERS; ++type)
            if (!invalid_monster_type(type) &&
                monster_type_can_stand_on(type, habitat_list_feature(list), -1, false))
                types.push_back(type);
    }
    monsters_by_habitat.filled = true;
}

int random_monster_by_habitat(int feature) {
    if (!monsters_by_habitat.filled)
        build_monster_habitat_lists();
    const std::vector<int>& types = monsters_by_habitat.lists[habitat_list_index(feature)];
    // There is no index to draw from an empty list, so this goes before the roll.
    if (types.empty())
        return MONS_PROGRAM_BUG;
    return types[random2(static_cast<int>(types.size()))];
}

int random_monster_for_square(int x, int y) {
    if (x < 0 || y < 0 || x >= hex_array_size || y >= hex_array_size)
        return MONS_PROGRAM_BUG;
    return random_monster_by_habitat(static_cast<int>(current_level.feature_grid[x][y]));
}
