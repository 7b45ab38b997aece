/*
 * Works out steam strength and killer kind from a table index, which must lie within 0 to 179.
 */
#include "world/cloud.h"

#include "world/level_state.h"

int steam_cloud_strength(int cloud_index) {
    const int decay = current_level.cloud_table[cloud_index].decay;
    if (decay > 60)
        return 16;
    return decay > 9 ? (13 * decay + 20) / 50 : 3;
}

int cloud_killer_kind(int cloud_index) { return current_level.cloud_table[cloud_index].owner == 0 ? 3 : 4; }
