// Putting a chosen map on the level: level vaults with the level built round them, minivaults at free spots, and vaults by tag.
#include "levelgen/vault_builder.h"

#include <array>
#include <memory>

#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "core/hex_random.h"
#include "items/item_chains.h"
#include "names/feature_names.h"
#include "leveldesign/map_choice.h"
#include "leveldesign/map_def.h"
#include "leveldesign/map_registry.h"
#include "levelgen/area_fill.h"
#include "levelgen/builder_state.h"
#include "levelgen/hex_room_layouts.h"
#include "levelgen/map_fitting.h"
#include "levelgen/map_glyph_placement.h"
#include "levelgen/placed_map_marks.h"
#include "levelgen/room_chains.h"
#include "levelgen/vault_exits.h"
#include "player/terrain_change.h"
#include "world/player.h"

namespace {

// Puts a chosen map on the current level in two main ways. build_vaults fits a map, writes its
// glyphs, records it and, unless told otherwise, builds the level round it; build_minivaults fits
// a map first and then moves it to a given or searched spot. Both share apply_glyphs and
// finish_map_cells and append to placed_vaults, whose last entry callers read after a success. A
// failed fit or search returns false before any glyph is written, while missing stairs that find
// no cell set level_veto.
void count_areas_before_vaults() {
    if (vault_phase && areas_before_vaults == 0)
        areas_before_vaults = count_open_areas();
}

bool in_arrays(const hex_pos& p) { return inside_array_margin(p, 0); }

// The player stands on the level: the cell changes as terrain changes in play.
void change_cell_in_play(const coord_def& cell, int old_feature) {
    // The glyph may have put items on the cell, so the chains are rebuilt before the terrain
    // change looks at it.
    rebuild_item_chains();
    const dungeon_feature_type placed = current_level.feature_grid(cell);
    // The old feature goes back so that on_terrain_changed makes the change itself and sees what
    // was there before.
    current_level.feature_grid(cell) = dungeon_feature_type{old_feature};
    // Feature 0 asks only for the fix-ups, so it is written first.
    if (placed == dungeon_feature_type{0})
        current_level.feature_grid(cell) = placed;
    on_terrain_changed(cell, placed, true, true, false);
    // Must come before finish_map_cells, which puts the map's own markers on the level.
    current_level.markers.remove_markers_at(cell, MAT_ANY);
}

// Reads each glyph at the same local cell of the fitted region and applies it at the placement's.
void apply_glyphs(vault_placement& placement, const map_glyph_grid& grid, const hex_region& fitted,
                  int level_number, int entry_feature, bool generating_level) {
    const hex_region region = placement.region();
    int altars = 0;
    int runes = 0;
    for (const coord_def& local : region) {
        // The grid was written where the map was fitted, but a minivault may have moved since. The
        // same local cell in both regions links the two places; for build_vaults they are one and
        // the same.
        const hex_pos from = fitted.to_global(local);
        const hex_pos to = region.to_global(local);
        if (!in_arrays(from) || !in_arrays(to))
            continue;
        const char glyph = grid[from.cell.y][from.cell.x];
        // A blank leaves the level's cell as it is, so a map need not be a full rectangle.
        if (glyph == ' ')
            continue;
        // Read before vault_grid overwrites the cell, since change_cell_in_play needs the feature
        // from before.
        const int old_feature = current_level.feature_grid(to.cell);
        altars = vault_grid(placement, level_number, to.cell.x, to.cell.y, altars, vault_good_item_classes,
                            static_cast<unsigned char>(glyph), placement.exits, runes, entry_feature, false);
        if (!generating_level)
            change_cell_in_play(to.cell, old_feature);
    }
}

// Pinches, then the map's markers and colours.
void finish_map_cells(vault_placement& placement) {
    const hex_region region = placement.region();
    fix_vault_pinches(region);
    placement.map.map.put_on_level(region);
}

void build_round_vault(vault_placement& placement) {
    // A map tagged "dis" gets metal-walled hex rooms round it and skips the digging from exits
    // below.
    if (placement.map.map_has_tag("dis")) {
        hex_rooms_layout(placement.region(), feat::metal_wall);
        return;
    }
    std::vector<hex_pos> connections;
    // The rooms get the cells just outside the exits as connections, which is why the exits must
    // be settled before this call.
    for (const coord_def& cell : exit_outside_cells(placement, placement.exits))
        connections.emplace_back(cell);
    const int rooms = random_range(15, 90) + (placement.orient == MAP_FLOAT ? 10 : 0);
    rooms_and_paths_layout({placement.region()}, connections, rooms, 0);
    dig_from_exits(placement, placement.exits);
}

void place_stair_off_region(int feature, const hex_region& region) {
    for (int draw = 0; draw < missing_stairs_draws; ++draw) {
        const int x = 10 + random2(92);
        const int y = 10 + random2(92);
        // Cells inside the vault are refused, so an added stair does not alter the map's own
        // design.
        if (current_level.feature_grid[x][y] == feat::floor && !region.contains(hex_pos(x, y))) {
            current_level.feature_grid[x][y] = dungeon_feature_type{feature};
            return;
        }
    }
    // No cell was found within the allowed draws. The veto marks the level as failed and also
    // stops the loop in add_missing_stairs.
    level_veto = true;
}

hex_pos minivault_origin(const vault_placement& placement, const coord_def& where) {
    const hex_region at_where(hex_pos(where), placement.size, placement.rotation);
    // Steps back half the size from where, so that where becomes the map's centre: a 9 by 7 map
    // starts at local (-4, -3). The fit that follows may shift the origin to keep the map inside
    // the hexagon.
    hex_pos origin = at_where.to_global(-(placement.size.x / 2), -(placement.size.y / 2));
    fit_anchor_in_hexagon(origin, placement.size, placement.rotation);
    return origin;
}

// Calls fn(cell) for each non-blank cell of the map laid at origin; false as soon as a cell
// lies off the arrays or fn says false.
template <typename Fn>
bool all_map_cells(const vault_placement& placement, const hex_pos& origin, Fn&& fn) {
    const hex_region region(origin, placement.size, placement.rotation);
    for (const coord_def& local : region) {
        if (placement.map.map.glyph_at(local) == ' ')
            continue;
        const hex_pos p = region.to_global(local);
        if (!in_arrays(p) || !fn(p.cell))
            return false;
    }
    return true;
}

bool water(int f) { return f == feat::deep_water || f == feat::shallow_water; }

}  // namespace

bool build_vaults(int level_number, int map_index, int entry_feature, bool build_only, bool check_collisions,
                  bool generating_level, bool clobber, bool no_exits, const coord_def& where) {
    count_areas_before_vaults();
    vault_placement placement;
    // A where outside the interior, such as (-1, -1), leaves the position to the fitting.
    if (in_array_interior(where))
        placement.pos = where;
    auto grid = std::make_unique<map_glyph_grid>();
    const int orient = fit_map_on_level(*grid, placement, map_index, check_collisions, clobber);
    if (orient == -1 || orient == 0)
        return false;
    apply_glyphs(placement, *grid, placement.region(), level_number, entry_feature, generating_level);
    finish_map_cells(placement);
    register_placed_map(placement);
    // Exits are chosen after the glyphs are applied, and only for a floating map that has none by
    // then.
    if (placement.orient == MAP_FLOAT && placement.exits.empty())
        choose_vault_exits(placement, placement.exits);
    if (no_exits)
        placement.exits.clear();
    // Recorded once the exits are settled, because build_secondary_vault links the exits of this
    // very entry.
    placed_vaults.push_back(placement);
    // An encompassing map is the whole level, and with build_only the surroundings exist already;
    // neither gets a new layout or extra stairs.
    if (orient == MAP_ENCOMPASS || build_only)
        return true;
    build_round_vault(placement);
    add_missing_stairs(placement);
    return true;
}

bool build_minivaults(int level_number, int map_index, bool generating_level, bool clobber, bool no_exits,
                      const coord_def& where) {
    count_areas_before_vaults();
    vault_placement placement;
    auto grid = std::make_unique<map_glyph_grid>();
    // A working copy that no preparation made cannot be placed.
    if (fit_map_on_level(*grid, placement, map_index, false, false) == -1)
        return false;
    // Taken before the position changes below, since the glyph grid still holds the map at its
    // fitted place.
    const hex_region fitted = placement.region();
    hex_pos origin;
    if (in_bounds(where))
        origin = minivault_origin(placement, where);
    else if (!find_minivault_place(placement, origin, clobber))
        return false;
    placement.pos = origin.cell;
    register_placed_map(placement);
    apply_glyphs(placement, *grid, fitted, level_number, -1, generating_level);
    finish_map_cells(placement);
    if (!no_exits) {
        // Exits are made up only for maps tagged "mini_float"; another map without exits is left
        // unlinked.
        if (placement.exits.empty() && placement.map.map_has_tag("mini_float"))
            choose_vault_exits(placement, placement.exits);
        if (!placement.exits.empty())
            link_exits_to_floor(placement);
    }
    placed_vaults.push_back(placement);
    return true;
}

bool build_secondary_vault(int level_number, int map_index, int entry_feature, bool generating_level, bool clobber,
                           bool no_exits, const coord_def& where) {
    // Builds the map alone, with collisions checked, because the level round it already stands.
    // Its exits are then joined to the existing floor.
    if (!build_vaults(level_number, map_index, entry_feature, true, true, generating_level, clobber, no_exits,
                      where))
        return false;
    link_exits_to_floor(placed_vaults.back());
    return true;
}

bool build_tagged_vault(int entry_feature, const std::string& tag, int level_number) {
    const int map_index = choose_map_by_tag(tag, false, true);
    if (map_index < 0)
        return false;
    return build_secondary_vault(level_number, map_index, entry_feature, true, false, false, coord_def(-1, -1));
}

bool minivault_fits_at(const vault_placement& placement, const hex_pos& origin, bool clobber) {
    if (clobber)
        return true;
    const bool water_ok = placement.map.map_has_tag("water_ok");
    return all_map_cells(placement, origin, [&](const coord_def& cell) {
        // A cell must be unmasked and hold neither item nor monster, so the map does not overwrite
        // another vault or bury anything. Blank cells of the map are not tested and may lie over
        // any feature.
        if (level_build_mask(cell) != 0 || current_level.item_grid(cell) != NO_ITEM ||
            current_level.monster_grid(cell) != NO_MONSTER)
            return false;
        const int f = current_level.feature_grid(cell);
        return f == feat::floor || f == feat::rock_wall || f == feat::closed_door || f == feat::secret_door ||
               (water_ok && water(f));
    });
}

bool minivault_touches_level(const vault_placement& placement, const hex_pos& origin) {
    const bool water_ok = placement.map.map_has_tag("water_ok");
    bool touches = false;
    // The lambda returns true throughout, so the walk does not stop at the first match. A map set
    // wholly in rock passes minivault_fits_at but fails here, which keeps it from being sealed
    // off.
    all_map_cells(placement, origin, [&](const coord_def& cell) {
        const int f = current_level.feature_grid(cell);
        touches = touches || f == feat::floor || f == feat::closed_door || f == feat::secret_door ||
                  (water_ok && water(f));
        return true;
    });
    return touches;
}

bool find_minivault_place(const vault_placement& placement, hex_pos& origin, bool clobber) {
    // Larger maps are drawn nearer to the centre: a 10 by 8 map may start up to 25 cells away.
    const int reach = 43 - placement.size.x - placement.size.y;
    for (int attempt = 0; attempt < minivault_place_attempts; ++attempt) {
        const hex_pos candidate = level_centre + random_hex_offset_within(reach);
        if (minivault_fits_at(placement, candidate, clobber) && minivault_touches_level(placement, candidate)) {
            origin = candidate;
            return true;
        }
    }
    // origin is left as it was, and the caller gives up before writing to the level.
    return false;
}

void add_missing_stairs(const vault_placement& placement) {
    constexpr int first = feat::stone_stairs_down_i;  // 82 to 91
    std::array<bool, 10> present{};
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            const int f = current_level.feature_grid[x][y];
            if (f >= first && f <= feat::rock_stairs_up)
                present[static_cast<std::size_t>(f - first)] = true;
        }
    // In Dis the first five features count as present and are not added, while 6 to 9 count as
    // missing even where the level has them.
    if (player_in_branch(BRANCH_DIS)) {
        for (int i = 0; i <= 4; ++i)
            present[static_cast<std::size_t>(i)] = true;
        for (int i = 6; i <= 9; ++i)
            present[static_cast<std::size_t>(i)] = false;
    }
    const hex_region region = placement.region();
    // The coin is flipped at each test but matters only when i is 3, so there are three rounds,
    // and a fourth half the time. A veto from a failed placement ends the loop early.
    for (int i = 0; i < (coinflip() ? 4 : 3) && !level_veto; ++i)
        for (int f : {first + i, first + 4 + i})
            if (!present[static_cast<std::size_t>(f - first)])
                place_stair_off_region(f, region);
}
