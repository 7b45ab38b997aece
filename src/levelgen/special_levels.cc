// The levels laid out by their own rules: Pandemonium, the bazaar with its shops, and the labyrinth.
#include "levelgen/special_levels.h"

#include <set>

#include "core/end_program.h"
#include "core/hex_region.h"
#include "world/level_state.h"
#include "core/random.h"
#include "items/item_chains.h"
#include "names/feature_names.h"
#include "leveldesign/map_choice.h"
#include "leveldesign/plain_map_markers.h"
#include "levelgen/builder_state.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/labyrinth_maze.h"
#include "levelgen/layout_support.h"
#include "levelgen/plain_layouts.h"
#include "levelgen/random_vaults.h"
#include "levelgen/shop_placement.h"
#include "levelgen/vault_builder.h"
#include "world/player.h"
#include "travel/level_identity.h"

// Lays out Pandemonium levels, bazaars and labyrinths, and places the shops of ordinary levels as
// well. Each builder first looks for a fitting map by place or tag and then either builds the
// level from it or sets it into a generated layout. place_shops serves both the bazaar, with a
// fixed count, and ordinary levels, with a drawn one. The builders work on the shared
// current_level and read placed_vaults to learn what the vault builder has just put down, so the
// order of their steps matters.
const demon_lord demon_lords[demon_lord_count] = {
    {251, "mnoleg"},
    {252, "lom_lobon"},
    {253, "cerebov"},
    {254, "gloorx_vloq"},
};

namespace {

constexpr int floor_special = 68;
constexpr int exit_portal_vault = 161;

// The stone staircases and the escape hatches.
bool is_bazaar_stair(int f) {
    return (f >= feat::stone_stairs_down_i && f <= feat::rock_stairs_down) ||
           (f >= feat::stone_stairs_up_i && f <= feat::rock_stairs_up);
}

void convert_bazaar_stair(const coord_def& c) {
    // The caller has already found a stair here, so one comparison tells down from up: the up
    // stairs are numbered above rock_stairs_down.
    if (feature_at(c) <= feat::rock_stairs_down) {
        set_feature(c, exit_portal_vault);
        return;
    }
    set_feature(c, feat::stone_arch);
    current_level.markers.add(new map_feature_marker(c, feat::stone_arch));
}

void special_floor_round(int cx, int cy) {
    // Plain floor alone changes, so the shop in the middle, walls and neighbouring shops keep
    // their features. The bounds test covers a shop at the edge of the array.
    for (int x = cx - 1; x <= cx + 1; ++x)
        for (int y = cy - 1; y <= cy + 1; ++y)
            if (x >= 0 && y >= 0 && x < hex_array_size && y < hex_array_size &&
                feature_at(x, y) == feat::floor)
                set_feature(x, y, floor_special);
}

// The ordinary level's count of shops from r.
int ordinary_shop_count(int r) {
    // With r from 0 to 124, 96 values give no shop, 24 give one, and the lowest 5 give a draw from
    // 1 to 5.
    if (r > 28)
        return 0;
    return r >= 5 ? 1 : random_range(1, 5);
}

bool find_shop_floor(coord_def& cell) {
    for (int draw = 0; draw < shop_floor_draw_limit; ++draw) {
        // x has a statement of its own because C++ leaves the evaluation order of arguments open;
        // with both draws in one call, the same random sequence could give another cell.
        const int x = 10 + random2(92);
        cell = coord_def(x, 10 + random2(92));
        if (feature_at(cell) == feat::floor)
            return true;
    }
    return false;
}

// The maze area grown round the minotaur's map so that it has room.
hex_region labyrinth_area(int minotaur_map) {
    int x = 12, y = 12, w = 56, h = 46;
    if (minotaur_map >= 0) {
        // A trial fit, read for its size alone. The map itself goes on the level later, in
        // place_minotaur_map, once the maze is carved.
        vault_placement fitted;
        fit_map_simple(minotaur_map, fitted);
        widen_maze_span(fitted.size.x / 4, x, w);
        widen_maze_span(fitted.size.y / 4, y, h);
    }
    return hex_region(x, y, w, h, -1);
}

// The minotaur's map at a free spot; the maze's end becomes its centre.
bool place_minotaur_map(int level_number, int map, coord_def& end) {
    if (map < 0 || !build_level_minivault(level_number, map))
        return false;
    // build_minivaults appends its placement as its last step, so after a success the back entry
    // is the minotaur's map.
    const vault_placement& vault = placed_vaults.back();
    const hex_region rect = hex_region(vault.pos.x, vault.pos.y, vault.size.x, vault.size.y, -1);
    if (vault.map.map_has_tag("generate_loot"))
        for (int x = vault.pos.x; x < vault.pos.x + vault.size.x; ++x)
            for (int y = vault.pos.y; y < vault.pos.y + vault.size.y; ++y)
                if (feature_at(x, y) == feat::rock_stairs_up)
                    place_treasure_pile(coord_def(x, y));
    ring_region(rect, 1, feat::floor);
    // Written on success alone; after a failure the caller still holds the end that carve_maze
    // returned. A 9 by 7 map at (20, 30) gives (24, 33).
    end = vault.pos + coord_def(vault.size.x / 2, vault.size.y / 2);
    return true;
}

}  // namespace

bool build_main_level_map(int level_number, int map) {
    return note_main_vault_result(
        build_vaults(level_number, map, -1, false, false, true, false, false, coord_def(-1, -1)));
}

bool build_level_minivault(int level_number, int map) {
    // (0, 0) does not pass the in_bounds test of build_minivaults, which then searches for a spot
    // itself.
    return build_minivaults(level_number, map, true, false, false, coord_def(0, 0));
}

int draw_demon_lord(const std::function<bool(int)>& present) {
    if (!one_chance_in(4))
        return -1;
    for (int draw = 0; draw < demon_lord_draw_limit; ++draw) {
        const int lord = random2(demon_lord_count);
        // The give-up is drawn before the presence test, so even with no lord present the chance
        // of getting one is 1/4 times 3/4, or 3 in 16. A lord who is present costs another round
        // and another risk of giving up.
        if (one_chance_in(4))
            return -1;
        if (!present(demon_lords[lord].monster_type))
            return lord;
    }
    return -1;
}

int draw_demon_lord() {
    return draw_demon_lord([](int type) { return you.unique_creatures[type]; });
}

void pandemonium_builder(int level_number) {
    const int lord = draw_demon_lord();
    if (lord >= 0) {
        const int map = choose_map_by_tag(demon_lords[lord].tag, false, false);
        if (map < 0)
            end_program(1, false, "Failed to find Pandemonium level %s!\n", demon_lords[lord].tag);
        build_main_level_map(level_number, map);
        return;
    }
    layout_by_kind(level_number, 0);
    const int minivault = choose_map_by_tag("pan", true, false);
    if (minivault < 0)
        end_program(1, false, "Failed to build Pandemonium minivault!\n");
    // The result is not read: when the minivault finds no spot, the plain layout stands without
    // it.
    build_level_minivault(level_number, minivault);
}

void bazaar_builder(int level_number) {
    int map = choose_map_for_place(current_level_id(), false);
    if (map < 0)
        map = choose_map_by_tag("bazaar", false, false);
    if (map < 0) {
        layout_by_kind(level_number, 0);
        place_random_minivaults("bazaar", 1, 1, true);
        // A count above 0 skips the level rules of place_shops and leaves its bazaar entrance off,
        // so no bazaar opens inside a bazaar.
        if (placed_vaults.empty())
            place_shops(level_number, random_range(5, 15));
    } else {
        build_main_level_map(level_number, map);
    }
    rebuild_item_chains();
    // Runs last because it works on the stairs and shops that either branch has left on the grid.
    fix_bazaar_features();
}

void fix_bazaar_features() {
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            if (is_bazaar_stair(feature_at(x, y)))
                convert_bazaar_stair(coord_def(x, y));
            else if (feature_at(x, y) == feat::enter_shop)
                special_floor_round(x, y);
        }
}

void place_shops(int level_number, int count) {
    const int r = random2(125);
    bool bazaar_allowed = false;
    if (count == 0) {
        count = ordinary_shop_count(r);
        if (count == 0 || level_number < 3)
            return;
        bazaar_allowed = true;
    }
    for (int i = 0; i < count; ++i) {
        coord_def cell;
        if (!find_shop_floor(cell))
            return;
        // The level range is tested first and keeps the divisor between 4 and 20: one chance in 20
        // at level 10, one in 4 at level 26. An entrance takes the turn of one shop, and the cell
        // found above is then not used.
        if (bazaar_allowed && level_number >= 10 && level_number <= 26 &&
            one_chance_in(30 - level_number)) {
            place_entry_vault(feat::enter_portal_vault, "bzr_entry", level_number, true);
            bazaar_allowed = false;
            continue;
        }
        place_shop(level_number, cell.x, cell.y, random_shop_type, false);
    }
}

void labyrinth_builder(int level_number) {
    // Chosen before any carving, because the size of this map widens the maze area.
    const int minotaur = choose_map_by_tag("minotaur", true, false);
    const hex_region area = labyrinth_area(minotaur);
    coord_def end = carve_maze(area);
    if (!place_minotaur_map(level_number, minotaur, end))
        place_labyrinth_centre(end);
    place_lab_minivaults(level_number);
    // end is final only now that the minotaur's map or the plain centre stands, and the wall bands
    // and the entrance are both measured from it.
    fill_distance_bands_list(area, end, false, feat::rock_wall,
                             {{225, feat::metal_wall}, {1156, feat::stone_wall}, {0, 0}});
    mark_labyrinth_entrance(area, end);
    rebuild_item_chains();
}

void place_lab_minivaults(int level_number) {
    std::set<int> used;
    // Ends at the latest when every map of the list was used once.
    for (;;) {
        // The first repeated draw ends the loop, not the last map of the list: draws of A, B, A
        // place two minivaults even if a third map exists.
        const int map = choose_map_by_tag("lab", true, false);
        if (map < 0 || !used.insert(map).second)
            return;
        if (!build_level_minivault(level_number, map))
            return;
    }
}
