/*
 * Finds a position for one chosen map and writes its glyphs into a separate glyph grid; the level
 * itself is only read. Each attempt rebuilds a working copy by running the map's Lua again, then
 * looks for a position: the first attempts lay the map along the hex directions in a random turn,
 * the later ones as an upright rectangle. A failed step costs only its attempt. The grid is
 * cleared once, before the attempts, and both ways of placing finish their tests before they
 * write, so a failed attempt leaves no glyphs behind.
 */
#include "levelgen/map_fitting.h"

#include <algorithm>
#include <initializer_list>

#include "core/hex_random.h"
#include "world/level_state.h"
#include "core/random.h"
#include "world/item_record.h"
#include "names/feature_names.h"
#include "leveldesign/map_registry.h"
#include "world/monster.h"
#include "world/terrain_features.h"
#include "ui/message.h"
#include "ui/message_channel.h"

namespace {

constexpr hex_vec map_east = hex_dir_east;
constexpr hex_vec map_north_east{0, 1, -1};
constexpr int hex_search_tries = 200;
// Beyond this a turned map fits the level in no position.
constexpr int max_turned_extent = 168;

bool inside_arrays(const coord_def& c) {
    return c.x >= 0 && c.y >= 0 && c.x < hex_array_size && c.y < hex_array_size;
}

// A line steps north-east rather than straight up, so a rectangular map lies on the hexes as a
// slanted parallelogram.
hex_vec map_offset(int column, int line, int rotation) {
    return (map_east * column + map_north_east * line).rotated(rotation);
}

// One attempt's working copy: Lua run again, padded, transformed, validated, mirrored and
// turned at random. False costs the attempt.
bool prepare_working_copy(map_def& map) {
    // Clears what the attempt before left in the copy; otherwise its mirrorings and Lua edits
    // would pile up.
    map.reset_contents();
    const std::string lua_error = map.run_map_lua(true);
    if (!lua_error.empty()) {
        mpr_fmt_channel(MSGCH_WARN, "Lua error: %s", lua_error.c_str());
        return false;
    }
    map.pad_rows();
    std::string error = map.run_transforms();
    // The Lua may have drawn a map of any size; it must still fit the limits of its kind.
    if (error.empty())
        error = map.size_limits_error();
    if (!error.empty()) {
        mpr_fmt_channel(MSGCH_WARN, "Error: %s", error.c_str());
        return false;
    }
    if (!map.passes_validate_chunk(false))
        return false;
    if (coinflip())
        map.hmirror();
    if (coinflip())
        map.vmirror();
    if (coinflip())
        map.rotate(coinflip());
    return true;
}

char glyph_at(const map_def& map, int column, int line) {
    return map.map.rows()[line][column];
}

// Every covered cell inside the arrays and, when asked, free; then every glyph written.
bool write_hexagonal(map_glyph_grid& grid, const map_def& map, const hex_pos& anchor,
                     int rotation, bool test_cells) {
    const int w = map.map.width();
    const int h = map.map.height();
    for (int line = 0; line < h; ++line)
        for (int column = 0; column < w; ++column) {
            // Blank glyphs must lie inside the arrays too, since they are written below, but they
            // may cover an occupied cell.
            const coord_def cell = (anchor + map_offset(column, line, rotation)).cell;
            if (!inside_arrays(cell))
                return false;
            if (test_cells && glyph_at(map, column, line) != ' ' && !map_cell_is_free(cell))
                return false;
        }
    for (int line = 0; line < h; ++line)
        for (int column = 0; column < w; ++column) {
            const coord_def cell = (anchor + map_offset(column, line, rotation)).cell;
            grid[cell.y][cell.x] = glyph_at(map, column, line);
        }
    return true;
}

bool corners_in_hexagon(const hex_pos& anchor, int w, int h, int rotation, int m) {
    // w and h reach one step past the last column and line, so the far corners tested lie just
    // beyond the map.
    for (const hex_vec& corner : {hex_zero, map_offset(w, 0, rotation), map_offset(0, h, rotation),
                                  map_offset(w, h, rotation)})
        if (!in_map_hexagon(anchor + corner, 6 - m, 6))
            return false;
    return true;
}

// A random anchor and turn whose corners lie inside the level; the search widens after try 100.
bool search_hex_anchor(int w, int h, hex_pos& anchor, int& rotation) {
    int m = 0;
    for (int j = 1; j <= hex_search_tries; ++j) {
        rotation = random2(6);
        anchor = level_centre + random_hex_offset_within(49 + m);
        if (j == hex_search_tries)
            return false;
        // m is 0 at try 100, 1 at 104 and 24 at 199. It widens the next draw of the anchor and
        // lowers the 6 asked of the corners, so a late map may reach past the usual border;
        // write_hexagonal still holds every cell to the arrays.
        if (j >= 100)
            m = (j - 100) / 4;
        if (corners_in_hexagon(anchor, w, h, rotation, m))
            return true;
    }
    return false;
}

// The first of two neighbouring turns whose storage bounding box fits the level, centred.
bool encompass_anchor(int w, int h, hex_pos& anchor, int& rotation) {
    const int first = random2(6);
    // When first is 5 the second turn is returned as 6, not 0, so users of the rotation must
    // accept 6.
    for (int r = first; r <= first + 1; ++r) {
        // lo and hi start at 0, 0, the anchor's own corner, so only the other three are looped
        // over.
        coord_def lo, hi;
        for (const hex_vec& corner :
             {map_offset(w, 0, r), map_offset(0, h, r), map_offset(w, h, r)}) {
            const coord_def c = corner.to_offset();
            lo = coord_def(std::min(lo.x, c.x), std::min(lo.y, c.y));
            hi = coord_def(std::max(hi.x, c.x), std::max(hi.y, c.y));
        }
        const int sx = hi.x - lo.x;
        const int sy = hi.y - lo.y;
        if (sx <= 110 && sy <= 110) {
            // Centres the box: with sx = 100 and lo.x = -20 the anchor gets x = 26 and the box
            // spans 6 to 106.
            anchor = hex_pos((110 - sx) / 2 - lo.x + 1, (110 - sy) / 2 - lo.y + 1);
            rotation = r;
            return true;
        }
    }
    return false;
}

bool place_hexagonal(map_glyph_grid& grid, vault_placement& placement, bool test_cells) {
    const map_def& map = placement.map;
    const int w = map.map.width();
    const int h = map.map.height();
    hex_pos anchor = level_centre;
    int rotation = 0;
    // The range test counts on the enum keeping the directions from MAP_NORTH to MAP_SOUTHEAST
    // together.
    if ((map.orient >= MAP_NORTH && map.orient <= MAP_SOUTHEAST) || map.orient == MAP_FLOAT) {
        if (!search_hex_anchor(w, h, anchor, rotation))
            return false;
    } else if (map.orient == MAP_ENCOMPASS) {
        if (!encompass_anchor(w, h, anchor, rotation))
            return false;
    } else {
        rotation = random2(6);
    }
    if (!write_hexagonal(grid, map, anchor, rotation, test_cells))
        return false;
    // Stored only on success: rectangle_fit_corner reads pos as the wished position, and a failed
    // hexagonal try must not overwrite it.
    placement.pos = anchor.cell;
    placement.size = coord_def(w, h);
    placement.rotation = rotation;
    return true;
}

}  // namespace

coord_def rectangle_fit_corner(vault_placement& placement) {
    map_def& map = placement.map;
    const int w = map.map.width();
    const int h = map.map.height();
    const int o = map.orient;
    coord_def at;
    if (o == MAP_FLOAT) {
        // A position outside the interior counts as no wish, and the map supplies its own cell.
        // Otherwise pos is the centre: 50, 50 with a map 21 wide and 11 high gives the corner 40,
        // 45 before clamping.
        if (!in_array_interior(placement.pos))
            return map.float_cell();
        hex_pos centred(placement.pos - coord_def(w / 2, h / 2));
        fit_anchor_in_hexagon(centred, coord_def(w, h), -1);
        return centred.cell;
    }
    if (o == MAP_SOUTH || o == MAP_SOUTHEAST || o == MAP_SOUTHWEST)
        at.y = map_level_size - h;
    if (o == MAP_EAST || o == MAP_NORTHEAST || o == MAP_SOUTHEAST)
        at.x = map_level_size - w;
    if ((o == MAP_NORTH || o == MAP_SOUTH || o == MAP_ENCOMPASS) && w <= map_level_size - 1)
        at.x = (map_level_size - w) / 2;
    if ((o == MAP_EAST || o == MAP_WEST || o == MAP_ENCOMPASS) && h <= map_level_size - 1)
        at.y = (map_level_size - h) / 2;
    return at;
}

namespace {

bool place_rectangle(map_glyph_grid& grid, vault_placement& placement, bool test_cells) {
    const map_def& map = placement.map;
    const int w = map.map.width();
    const int h = map.map.height();
    const coord_def at = rectangle_fit_corner(placement);
    // An oversized map gets a negative corner or runs over the far side. This must come before the
    // copy, which checks no bounds.
    if (at.x < 0 || at.y < 0 || at.x + w > hex_array_size || at.y + h > hex_array_size)
        return false;
    if (test_cells)
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (glyph_at(map, i, j) != ' ' && !map_cell_is_free(at + coord_def(i, j)))
                    return false;
    for (int j = 0; j < h; ++j)
        std::copy_n(map.map.rows()[j].begin(), w, grid[at.y + j].begin() + at.x);
    placement.pos = at;
    placement.size = coord_def(w, h);
    return true;
}

}  // namespace

void clear_glyph_grid(map_glyph_grid& grid) {
    for (int y = 0; y < hex_array_size; ++y) {
        // 'x' stays wherever the map writes nothing; the zeros in the extra column end each row as
        // a C string.
        grid[y].fill('x');
        grid[y][hex_array_size] = '\0';
    }
    grid[hex_array_size].fill('\0');
}

bool map_cell_is_free(const coord_def& cell) {
    if (level_build_mask(cell) != 0 || current_level.item_grid(cell) != NO_ITEM ||
        current_level.monster_grid(cell) != NO_MONSTER)
        return false;
    // Opaque features count as free, so a map can be cut into solid rock. A feature that is
    // neither opaque, floor, liquid nor door refuses the map.
    const dungeon_feature_type f = current_level.feature_grid(cell);
    return feature_is_opaque(f) || f == feat::floor || f == feat::deep_water ||
           f == feat::shallow_water || f == feat::lava || f == feat::closed_door ||
           f == feat::open_door || f == feat::secret_door;
}

int fit_map_on_level(map_glyph_grid& grid, vault_placement& placement, int map_index,
                     bool check_collisions, bool clobber) {
    clear_glyph_grid(grid);
    map_def& chosen = map_list[map_index];
    // Loaded before the copy below, so that the copy is taken from the loaded entry. source_map
    // points at that entry and holds only while it stays in place.
    chosen.load_chunks();
    placement.map = chosen;
    placement.map.source_map = &chosen;
    const bool test_cells = check_collisions && !clobber;
    // Never the orientation of an earlier fitting of this placement.
    placement.orient = -1;
    for (int n = fit_attempts - 1; n >= 0; --n) {
        if (!prepare_working_copy(placement.map))
            continue;
        // The empty orientation has no placement rule of its own: refused here, so that no
        // caller takes a written grid for a failure.
        if (placement.map.orient == MAP_NONE)
            return placement.orient;
        const bool placed = n >= fit_attempts - fit_hexagonal_attempts
                                ? place_hexagonal(grid, placement, test_cells)
                                : place_rectangle(grid, placement, test_cells);
        if (placed) {
            // A minivault reports MAP_NORTH whatever its own orientation.
            placement.orient = placement.map.is_minivault() ? MAP_NORTH : placement.map.orient;
            break;
        }
    }
    return placement.orient;
}

bool fit_anchor_in_hexagon(hex_pos& pos, const coord_def& size, int rotation) {
    const int w = size.x;
    const int h = size.y;
    if (rotation == -1) {
        coord_def c = pos.cell;
        c.x = std::max(c.x, 0);
        c.y = std::max(c.y, 0);
        // The far side is clamped last, so a map wider than the arrays ends at a negative x and
        // the result is still true; place_rectangle then refuses it.
        if (c.x + w - 1 > hex_array_size - 1)
            c.x = hex_array_size - w;
        if (c.y + h - 1 > hex_array_size - 1)
            c.y = hex_array_size - h;
        pos = hex_pos(c);
        return true;
    }
    // x may be at most 56 - w and y at most 56 - h, which forces z to at least w + h - 112. Above
    // a sum of 168 that passes the bound of 56, and no position is left.
    if (w + h > max_turned_extent)
        return false;
    constexpr int bound = 56;
    hex_vec d = (pos - level_centre).rotated(-rotation);
    // Each pass puts at least one component on its bound; a few passes always suffice.
    for (int pass = 0; pass < 16; ++pass) {
        // All corrections are measured from the same d and summed, and each shifts a second
        // component, which may need another pass. With w = h = 10, d = (-60, 10, 50) gets e = (4,
        // -4, 0) and becomes (-56, 6, 50), which the next pass accepts.
        hex_vec e;
        if (d.x < -bound)
            e += hex_vec(1, -1, 0) * (-bound - d.x);
        else if (d.x + w > bound)
            e += hex_vec(1, -1, 0) * (bound - d.x - w);
        if (d.y < -bound)
            e += hex_vec(0, 1, -1) * (-bound - d.y);
        else if (d.y + h > bound)
            e += hex_vec(0, 1, -1) * (bound - d.y - h);
        if (d.z < -bound)
            e += hex_vec(-1, 0, 1) * (-bound - d.z);
        else if (d.z > bound)
            e += hex_vec(-1, 0, 1) * (bound - d.z);
        if (e == hex_zero) {
            pos = level_centre + d.rotated(rotation);
            return true;
        }
        d += e;
    }
    return false;
}
