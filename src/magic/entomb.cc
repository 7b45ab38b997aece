/*
 * Tries each cell next to the player in turn and turns those that pass every test to rock. The
 * tests come first and change nothing; raise_wall then clears the cell and sets the feature. The
 * number of walls raised decides both the message and the result.
 */
#include "magic/entomb.h"

#include <algorithm>

#include "core/hex_geometry.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "items/level_item_removal.h"
#include "names/feature_names.h"
#include "player/canned_messages.h"
#include "player/trap_effects.h"
#include "ui/message.h"
#include "world/cloud.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/map_memory.h"
#include "world/player.h"

namespace {

// The type that marks a trap record as unused.
constexpr int free_trap_slot = 100;

bool may_become_wall(int feature) {
    for (const dungeon_feature_type open : {feat::floor, feat::shallow_water, feat::open_door, feat::trap_mechanical, feat::trap_magical,
                                            feat::trap_iii, feat::undiscovered_trap, feat::builder_special_floor})
        if (feature == open)
            return true;
    return false;
}

bool holds_the_orb(const coord_def& cell) {
    for (int i = current_level.item_grid(cell); i != NO_ITEM; i = current_level.items[i].link)
        if (current_level.items[i].item_class == ICLASS_ORB)
            return true;
    return false;
}

void destroy_items_at(const coord_def& cell) {
    // The head of the pile is read afresh on each pass, so the loop relies on destroy_level_item
    // taking that item off the cell.
    while (current_level.item_grid(cell) != NO_ITEM)
        destroy_level_item(current_level.item_grid(cell), false);
}

void remove_mechanical_trap_at(const coord_def& cell) {
    // Unused records are skipped before their type is looked up as a trap category.
    for (trap_record& trap : current_level.traps)
        if (trap.type != free_trap_slot && trap.x == cell.x && trap.y == cell.y
            && trap_category(trap.type) == feat::trap_mechanical) {
            trap.type = free_trap_slot;
            trap.x = 1;
            trap.y = 1;
        }
}

void raise_wall(const coord_def& cell) {
    destroy_items_at(cell);
    const int cloud = current_level.cloud_grid(cell);
    if (cloud != NO_CLOUD)
        delete_cloud(cloud);
    remove_mechanical_trap_at(cell);
    current_level.feature_grid(cell) = feat::rock_wall;
    // Comes after the feature is set, so the change is reported with the rock already in place.
    mark_terrain_changed(cell);
}

}  // namespace

bool entomb(int power) {
    power = std::clamp(power, 25, 95);
    int walls = 0;
    for (const hex_vec step : hex_ring(1, 0)) {
        const coord_def cell = (hex_pos(you.grid_pos) + step).cell;
        // Walls rise only inside the map's margin, never on the level's outer frame.
        if (!in_bounds(cell) || current_level.monster_grid(cell) != NO_MONSTER)
            continue;
        // Power 25 passes on rolls of 0 to 25, 26 times in 100, and power 95 passes 96 times in
        // 100. The Orb must be looked for before raise_wall, which destroys every item on the
        // cell.
        if (random2(100) > power || !may_become_wall(current_level.feature_grid(cell)) || holds_the_orb(cell))
            continue;
        raise_wall(cell);
        ++walls;
    }
    if (walls == 0)
        print_canned_message(MSG_NOTHING_HAPPENS);
    else
        mpr("Walls emerge from the floor!");
    return walls > 0;
}
