// Building a new level into current_level: the tries, the ordered build steps, the validity test and the vault welcomes.
#include "levelgen/level_builder.h"

#include <set>
#include <string>
#include <vector>

#include "core/branch.h"
#include "core/end_program.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/game_state.h"
#include "items/item_chains.h"
#include "names/feature_names.h"
#include "levelgen/area_fill.h"
#include "levelgen/builder_state.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/layout_dispatch.h"
#include "levelgen/layout_support.h"
#include "levelgen/level_colours.h"
#include "levelgen/level_finishing.h"
#include "levelgen/level_passes.h"
#include "levelgen/level_population.h"
#include "levelgen/level_traps.h"
#include "levelgen/random_vaults.h"
#include "levelgen/shoals_layout.h"
#include "levelgen/special_levels.h"
#include "world/player.h"
#include "world/terrain_features.h"
#include "travel/level_identity.h"
#include "world/travel_distance.h"
#include "travel/travel_pathfind.h"
#include "ui/message.h"

namespace {

// The player's map-use sets, put back after a failed try.
struct map_use_copy {
    // The initialisers copy both sets as the object is constructed, so declaring a map_use_copy is
    // what takes the snapshot.
    std::set<std::string> tags = you.uniq_map_tags;
    std::set<std::string> names = you.uniq_map_names;

    // Copies rather than moves, so one snapshot can be put back after each of several failed
    // tries.
    void restore() const {
        you.uniq_map_tags = tags;
        you.uniq_map_names = names;
    }
};

// The verdict travels through the global level_veto, which build steps set at any depth. It is
// cleared first, or a veto from the previous try would condemn this one too.
bool one_try(int level_number, int level_type, int attempt) {
    level_veto = false;
    reset_level();
    // With 20 tries in all, tries 16 to 20 run with the flag off, trading variety for a better
    // chance of an acceptable level.
    if (attempt >= first_try_without_random_vaults)
        use_random_vaults = false;
    build_dungeon_level(level_number, level_type);
    // A vetoed level may be only partly built, so the validity test is skipped for it.
    return !level_veto && valid_dungeon_level(level_number, level_type);
}

// Steps 1 to 9: the layout and the passes over it; false when the try ends here.
bool lay_out_level(int level_number, int level_type) {
    // The layout fills this in when it makes a special room; created and hooked_up then decide
    // whether a corridor is still needed.
    special_room room;
    builder_by_type(level_number, level_type, room);
    // False does not mean failure here. A labyrinth or portal level is complete after its layout
    // and skips all later passes, yet one_try can still accept it because level_veto stays false.
    if (is_labyrinth_or_portal_level(you.level_type) || level_veto)
        return false;
    if (room.created && !room.hooked_up)
        connect_special_room(room);
    // Flooding turns doors into floor or shallow water, so it comes before the door passes, which
    // then see only the doors that remain.
    if (player_in_branch(BRANCH_SWAMP))
        flood_swamp();
    else if (player_in_branch(BRANCH_SHOALS))
        shoals_builder(level_number);
    if (level_veto)
        return false;
    // This pass examines closed doors only. It must run before hide_doors, since a door already
    // made secret would escape the check.
    fix_up_doors();
    if (!player_in_branch(BRANCH_DIS) && !player_in_branch(BRANCH_VAULTS))
        hide_doors();
    // The special wall and floor are working features that connect_special_room reads and writes.
    // They become ordinary rock and floor only once the corridor is dug, and before
    // apply_wall_material, which replaces plain rock alone.
    replace_in_box(0, 0, hex_array_size - 1, hex_array_size - 1, feat::builder_special_wall,
                   feat::rock_wall, 0);
    replace_in_box(0, 0, hex_array_size - 1, hex_array_size - 1, feat::builder_special_floor,
                   feat::floor, 0);
    return true;
}

// Steps 10 to 15: the vaults of the vault phase; false when they vetoed the try.
bool place_phase_vaults(int level_number, int level_type) {
    // Remembered so that check_separate_areas can tell whether this phase placed anything and skip
    // its area count otherwise.
    const int vaults_before = static_cast<int>(placed_vaults.size());
    vault_phase = true;
    if (!player_in_branch(BRANCH_SHOALS))
        place_random_minivaults("", -1, -1, false);
    place_entry_vaults(level_number, level_type);
    place_extra_vault();
    // Runs after all three kinds of placement, because it compares the finished result with the
    // area count from before the vaults.
    check_separate_areas(vaults_before);
    return !level_veto;
}

bool branch_has_shops() { return your_branch().bazaars != 0; }

// Steps 16 to 26: population and the finishing passes.
void populate_and_finish(int level_number, int level_type) {
    // Items and monsters come before the altars, whose chambers avoid cells that hold a monster.
    if (!player_in_branch(BRANCH_TEMPLE))
        place_random_traps(level_number);
    generate_level_items(level_number, level_type, item_count_for_level(level_number));
    generate_level_monsters(level_number, level_type, monster_count_for_level(level_type));
    if (level_type == LEVEL_DUNGEON && branch_has_shops())
        place_shops(level_number, 0);
    // Altar chambers may cut into rock but not into other walls, so changing the rock first
    // confines them to blocks without walls in branches that have their own material.
    apply_wall_material();
    fix_branch_stairs();
    place_branch_altars();
    rebuild_item_chains();
    if (!player_in_branch(BRANCH_COCYTUS) && !player_in_branch(BRANCH_SWAMP) &&
        !player_in_branch(BRANCH_SHOALS))
        edge_deep_water(level_number);
    if (level_type == LEVEL_PANDEMONIUM)
        convert_pandemonium_stairs();
    set_level_colours();
}

// Caves dug from separate openings can leave a staircase walled off from every way down.
bool every_way_up_leads_down() {
    // Labels each walkable area that holds an up staircase, marks the labels that also contain a
    // way down, then requires every up staircase to carry a marked label. Example: ups A and B
    // share a cave and get label 1, C gets label 2; a single down staircase in cave 1 marks only
    // label 1, so C makes the result false.
    std::vector<hex_pos> ups;
    std::vector<hex_pos> downs;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            const hex_pos p(x, y);
            if (!in_bounds(p))
                continue;
            if (is_way_up(feature_at(p)))
                ups.push_back(p);
            else if (is_way_down(feature_at(p)))
                downs.push_back(p);
        }
    // A level without any way down, such as the bottom of a branch, passes. The first Dungeon
    // level is held to a stricter rule in valid_dungeon_level.
    if (downs.empty())
        return true;
    // Each walkable area round an up staircase gets its own label.
    reset_travel_point_distance();
    // Labels start at 1, because 0 in the distance grid means that no flood has reached the cell.
    // An up staircase already labelled shares an earlier one's area and needs no new flood.
    int areas = 0;
    for (const hex_pos& up : ups)
        if (travel_point_distance(up) == 0)
            hex_flood_fill(up, ++areas, ignore_cell(),
                           [](const hex_pos& p) { return is_walkable_ground(feature_at(p)); });
    // One slot more than there are areas: slot 0 takes the down staircases that no flood reached,
    // and no up staircase looks there.
    std::vector<bool> leads_down(areas + 1, false);
    for (const hex_pos& down : downs)
        leads_down[travel_point_distance(down)] = true;
    bool all = true;
    for (const hex_pos& up : ups)
        all = all && leads_down[travel_point_distance(up)];
    // The labels were kept in the shared travel distance grid, so they are wiped before anything
    // else reads them as distances.
    reset_travel_point_distance();
    return all;
}

}  // namespace

// A range test, which relies on the down stairs and hatch being numbered consecutively.
bool is_way_down(int f) { return f >= feat::stone_stairs_down_i && f <= feat::rock_stairs_down; }

// Branch exits must count, because fix_branch_stairs has already replaced the up stairs of a
// branch's first level when the validity test runs. The exit of any branch is accepted, not just
// the current one's.
bool is_way_up(int f) {
    if (f >= feat::stone_stairs_up_i && f <= feat::rock_stairs_up)
        return true;
    // Branches without an exit hold NO_BRANCH_STAIRS, which must not be matched as if it were a
    // feature.
    for (const branch_info& b : branches)
        if (b.exit_stairs != NO_BRANCH_STAIRS && b.exit_stairs == f)
            return true;
    return false;
}

// Doors are named explicitly so that a closed or secret door never splits an area, whatever
// feature_is_solid says of it.
bool is_walkable_ground(int f) {
    return !feature_is_solid(f) || f == feat::closed_door || f == feat::secret_door;
}

// The snapshot is taken before the first try and put back after each failed one, the last
// included, so maps used on a discarded level do not count as used. Tries are numbered from 1,
// which leaves 0 free to mean failure.
int build_level(int level_number, int level_type) {
    const map_use_copy before;
    for (int attempt = 1; attempt <= level_build_tries; ++attempt) {
        if (one_try(level_number, level_type, attempt)) {
            // Done for the accepted level only, after the last pass that could change a feature
            // under a coloured cell.
            apply_colour_snapshot();
            return attempt;
        }
        before.restore();
    }
    return 0;
}

bool builder(int level_number, int level_type) {
    if (build_level(level_number, level_type) != 0)
        return true;
    // The half-built level is never saved: the game's files stay as they were before the
    // level change.
    if (!game_state.map_stat_gen)
        end_program(1, false, "Unable to generate level for '%s'!",
                    short_level_name(current_level_id()).c_str());
    return false;
}

// Returns nothing: an early return can be a finished labyrinth as well as a vetoed try, and
// callers tell them apart by level_veto.
void build_dungeon_level(int level_number, int level_type) {
    if (!lay_out_level(level_number, level_type))
        return;
    if (!place_phase_vaults(level_number, level_type))
        return;
    populate_and_finish(level_number, level_type);
}

bool valid_dungeon_level(int level_number, int level_type) {
    if (level_type != LEVEL_DUNGEON)
        return true;
    if (!every_way_up_leads_down())
        return false;
    // Absolute depth 0 is the first level of the Dungeon; only that level goes on to the search
    // from its first staircase.
    if (level_number != 0)
        return true;
    // The cell (0, 0) is the answer for a feature that was not found, so a level without this
    // staircase is rejected.
    const coord_def start = find_first_feature(feat::stone_stairs_up_i);
    if (start == coord_def(0, 0))
        return false;
    const auto grid = [](const coord_def& c) { return feature_at(c); };
    const auto inside = [](const coord_def& c) { return in_bounds(c); };
    flood_find<decltype(grid), decltype(inside)> flood(grid, inside);
    // Tracked separately because an empty set of targets would count as reached. Unlike the test
    // for every up staircase, this one rejects a level that has no way down.
    bool any_way_down = false;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (in_bounds(x, y) && is_way_down(feature_at(x, y))) {
                flood.want_point(coord_def(x, y));
                any_way_down = true;
            }
    // The flood answers yes when nothing is wanted.
    if (!any_way_down)
        return false;
    // The distance grid is cleared on both sides of the search, so it neither meets old marks nor
    // leaves its own behind.
    reset_travel_point_distance();
    const bool reached = flood.reaches_any_point_from(start);
    reset_travel_point_distance();
    return reached;
}

void show_welcome_messages() {
    for (const vault_placement& vault : placed_vaults)
        for (const std::string& text : vault.map.welcome_texts)
            mpr(text, MSGCH_PLAIN);
}
