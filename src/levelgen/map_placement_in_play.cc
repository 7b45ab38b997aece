// Calling up a named map on the level the player is on.
#include "levelgen/map_placement_in_play.h"

#include "magic/translocations.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "items/item_chains.h"
#include "leveldesign/dungeon_events.h"
#include "names/feature_names.h"
#include "leveldesign/map_def.h"
#include "leveldesign/map_registry.h"
#include "levelgen/builder_state.h"
#include "levelgen/level_colours.h"
#include "levelgen/placed_map_marks.h"
#include "levelgen/vault_builder.h"
#include "world/player.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "world/map_memory.h"
#include "world/sight.h"

namespace {

// Tags are searched for a gate only when one ends in "_entry"; a map without such a tag gets
// floor.
int map_entry_feature(const map_def& map) {
    return map.map_has_tag_suffix("_entry") ? entry_feature_for_tags(map.tags) : static_cast<int>(feat::floor);
}

// The markers of the new cells wake, and cells out of sight are remembered as changed.
void settle_placed_cells() {
    // Takes the last entry of placed_vaults as the map just built, so it may run only after a
    // successful placement and before another one.
    const hex_region region = placed_vaults.back().region();
    for (const coord_def& local : region) {
        const coord_def cell = region.to_global(local).cell;
        // The region can reach past the level arrays, and such cells must be skipped before the
        // markers and sight are looked up.
        if (!inside_array_margin(cell.x, cell.y, 0))
            continue;
        for (map_marker* marker : current_level.markers.get_markers_at(cell))
            marker->activate(true);
        if (!see_grid(cell))
            mark_terrain_changed(cell);
    }
}

}  // namespace

bool dgn_place_map(int map_index, bool generating_level, bool clobber, bool no_exits, const coord_def& where) {
    if (map_index < 0 || map_index >= static_cast<int>(map_list.size()))
        return false;
    const colour_snapshot_guard colours;
    // Kept apart because generating_level may be switched on below, while the last step needs to
    // know how the call began.
    const bool in_play = !generating_level;
    const map_def& map = map_list[map_index];
    bool replaced = false;
    if (map.orient == MAP_ENCOMPASS && !generating_level) {
        if (!clobber) {
            mpr_fmt_channel(MSGCH_DIAGNOSTICS, "Cannot generate encompass map '%s' without clobber=true",
                            map.name.c_str());
            return false;
        }
        // From here the build runs as level generation. That also skips settle_placed_cells, whose
        // work on markers is done for the whole level further down.
        generating_level = replaced = true;
        // The old level is gone from this point, even if the build then fails, so refusals have to
        // come earlier.
        reset_level();
        dungeon_events.clear();
    }
    const bool placed =
        map.is_minivault()
            ? build_minivaults(you.depth, map_index, generating_level, clobber, no_exits, where)
            : build_secondary_vault(you.depth, map_index, map_entry_feature(map), generating_level, clobber,
                                    no_exits, where);
    if (placed && !generating_level)
        settle_placed_cells();
    // Runs whether or not the map was placed, since the level was reset either way: the item
    // chains are rebuilt, the markers woken, and the player moved off a position that belonged to
    // the old level.
    if (replaced) {
        rebuild_item_chains();
        current_level.markers.activate_all(true);
        random_teleport(false, false);
    }
    // A level being built lists its lava and water when it is entered.
    if (in_play)
        collect_lava_water();
    return placed;
}
