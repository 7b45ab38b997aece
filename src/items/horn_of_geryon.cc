/*
 * Decides by the player's branch what blowing the horn does. In the vestibule unbar_marked_arches
 * scans the whole level and open_arch turns each arch with a feature marker into that feature;
 * elsewhere a hostile beast is summoned near the player. The result is 1 only when the scan found
 * a stone arch, and 0 in the other cases, the beast included.
 */
#include "items/horn_of_geryon.h"

#include "core/branch.h"
#include "leveldesign/plain_map_markers.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "names/feature_names.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int beast_summon_degree = 4;

void open_arch(const coord_def& cell) {
    // The search accepts any marker type, so the type is checked before the cast below.
    map_marker* marker = current_level.markers.find(cell, MAT_ANY);
    if (marker == nullptr || marker->type() != MAT_FEATURE)
        return;
    // The feature is read out before the marker is removed, and the marker is not touched
    // afterwards.
    current_level.feature_grid(cell) = static_cast<map_feature_marker*>(marker)->feature;
    current_level.markers.remove(marker);
}

int sound_in_the_vestibule() {
    mpr("You produce a weird and mournful sound.");
    if (unbar_marked_arches() == 0)
        return 0;
    mpr("Your way has been unbarred.");
    return 1;
}

void call_a_beast() {
    mpr("You produce a hideous howling noise!");
    const int slot = summon_near_player(MONS_BEAST, beast_summon_degree, beh_hostile, FOE_PLAYER);
    // The summon may give no valid slot, and only a valid one may index the monster array.
    if (slot >= 0 && slot < MAX_MONSTERS)
        current_level.mons[slot].flags |= MF_CREATED_FRIENDLY;
}

}  // namespace

int unbar_marked_arches() {
    int arches = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            const coord_def cell(x, y);
            if (current_level.feature_grid(cell) != feat::stone_arch)
                continue;
            ++arches;
            open_arch(cell);
        }
    return arches;
}

int blow_horn_of_geryon() {
    if (player_in_branch(BRANCH_VESTIBULE_OF_HELL))
        return sound_in_the_vestibule();
    call_a_beast();
    return 0;
}
