// What the careful scripted player reads of its game, and nothing more: the monsters the map
// view shows (with what the look command tells of them), its map memory, the names its pack's
// items are shown by, and its own points. No monster's hit points, no cell never seen, no trap
// not found and no item kind not yet tried is read here.
#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/fixed_array.h"
#include "core/hex_geometry.h"
#include "direction_keys.h"
#include "items/fire_order_search.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "monsters/monster_name.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_type_predicates.h"
#include "names/feature_display.h"
#include "names/feature_names.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "names/travel_terrain.h"
#include "options/option_values.h"
#include "player/movement_speed.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/map_memory.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace careful {

inline int steps_between(const coord_def& a, const coord_def& b) { return hex_pos(a).distance(hex_pos(b)); }

// The direction key of the step from a cell to a neighbour; 0 when they are not neighbours.
inline char step_key(const coord_def& from, const coord_def& to) {
    for (const direction_key& row : direction_keys)
        if (hex_cell_plus(from, row.direction) == to)
            return row.key;
    return 0;
}

// A hostile monster as the view shows it.
struct shown_monster {
    int slot = 0;  // tells one monster from another from turn to turn, as a watching player can
    int type = 0;
    coord_def cell;
    int distance = 0;
    bool asleep = false;    // the look command says it "appears to be resting"
    bool immobile = false;  // a kind that never moves
    bool slower = false;    // its kind, or its shown slowness, takes fewer steps than the player
    std::string name;
};

// Its kind's speed, halved or raised by half when the look command shows it slowed or hasted,
// against the time of the player's step.
inline bool slower_than_player(const monsters& m) {
    int speed = monster_type_speed(m.type);
    if (monster_has_enchantment(m, ench_slow))
        speed /= 2;
    if (monster_has_enchantment(m, ench_haste))
        speed += speed / 2;
    return speed * player_movement_time() < 100;
}

// Every hostile monster whose glyph the map view shows: a monster glyph of the sight window
// is read for the record of the monster drawn there. Mimics still disguised show as items,
// and harmless kinds (worth no experience) are left out, as resting leaves them out.
inline std::vector<shown_monster> shown_hostiles() {
    std::vector<shown_monster> list;
    constexpr int centre = view_window_size / 2;
    for (int wx = 0; wx < view_window_size; ++wx)
        for (int wy = 0; wy < view_window_size; ++wy) {
            if (current_level.view_objects[wx][wy] < static_cast<unsigned>(DISPLAY_MONSTER_BASE))
                continue;
            const coord_def cell = you.grid_pos + coord_def(wx - centre, wy - centre);
            if (!in_bounds(cell))
                continue;
            const monsters* m = monster_at(cell);
            if (!m || !monster_is_alive(*m))
                continue;
            if (monster_type_is_mimic(m->type) && !monster_is_known_mimic(*m))
                continue;
            if (monster_is_friendly(*m) || monster_is_indifferent(*m))
                continue;
            if (current_options.safe_zero_exp && monster_type_flag(m->type, mf_inanimate))
                continue;
            shown_monster seen;
            seen.slot = current_level.monster_grid(cell);
            seen.type = m->type;
            seen.cell = cell;
            seen.distance = steps_between(you.grid_pos, cell);
            seen.asleep = !monster_type_is_mimic(m->type) && monster_is_animate(*m) && m->behaviour == BEH_SLEEP;
            seen.immobile = monster_is_immobile(*m);
            seen.slower = slower_than_player(*m);
            seen.name = monster_name(*m, DESC_NOCAP_A, false);
            list.push_back(seen);
        }
    std::sort(list.begin(), list.end(), [](const shown_monster& a, const shown_monster& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.slot < b.slot;
    });
    return list;
}

// ---- The map memory ----

inline bool is_up_staircase(int feature) {
    return feature >= feat::stone_stairs_up_i && feature <= feat::stone_stairs_up_iii;
}
inline bool is_down_staircase(int feature) {
    return feature >= feat::stone_stairs_down_i && feature <= feat::stone_stairs_down_iii;
}

// The feature of a remembered cell, as the level map and travel read it; a found trap shows
// as one, a trap not found as the floor it lies in.
inline int remembered_feature(const coord_def& c) { return current_level.feature_grid(c); }

// A remembered cell the player may walk into: not a wall, deep water or lava by what it
// showed, and a found trap only when asked.
inline bool remembered_walkable(const coord_def& c, bool through_traps) {
    if (!in_bounds(c) || !map_memory_known(c))
        return false;
    const int f = remembered_feature(c);
    if (feature_is_trap(f))
        return through_traps;
    return f == feat::closed_door || feature_is_traversable(f);
}

// A remembered wall; a secret door shows as one, and is taken for one.
inline bool remembered_wall(const coord_def& c) {
    if (!in_bounds(c) || !map_memory_known(c))
        return false;
    const int f = remembered_feature(c);
    return feature_is_wall(f) || f == feat::secret_door;
}

inline int wall_neighbours(const coord_def& c) {
    int walls = 0;
    for (const direction_key& row : direction_keys)
        walls += remembered_wall(hex_cell_plus(c, row.direction));
    return walls;
}

// Neighbours a monster could come from: walkable remembered cells and cells never seen.
inline int open_neighbours(const coord_def& c) {
    int open = 0;
    for (const direction_key& row : direction_keys) {
        const coord_def n = hex_cell_plus(c, row.direction);
        if (in_bounds(n) && (!map_memory_known(n) || remembered_walkable(n, true)))
            ++open;
    }
    return open;
}

// A shown monster stands there.
inline bool holds_shown_monster(const coord_def& c, const std::vector<shown_monster>& shown) {
    return std::any_of(shown.begin(), shown.end(), [&](const shown_monster& m) { return m.cell == c; });
}

// The shortest walk over remembered walkable cells from the player to the nearest cell the
// goal accepts, without the player's cell; empty when none is in reach within max_steps. The
// walk goes round the shown monsters.
template <typename Goal>
std::vector<coord_def> route_to(Goal goal, const std::vector<shown_monster>& shown, bool through_traps,
                                int max_steps = 4 * hex_array_size) {
    FixedArray<coord_def, hex_array_size, hex_array_size> from;
    FixedArray<int, hex_array_size, hex_array_size> steps;
    steps.init(-1);
    std::deque<coord_def> queue{you.grid_pos};
    steps(you.grid_pos) = 0;
    while (!queue.empty()) {
        const coord_def c = queue.front();
        queue.pop_front();
        if (c != you.grid_pos && goal(c)) {
            std::vector<coord_def> path;
            for (coord_def at = c; at != you.grid_pos; at = from(at))
                path.push_back(at);
            std::reverse(path.begin(), path.end());
            return path;
        }
        if (steps(c) >= max_steps)
            continue;
        for (const direction_key& row : direction_keys) {
            const coord_def n = hex_cell_plus(c, row.direction);
            if (!in_bounds(n) || steps(n) >= 0 || !remembered_walkable(n, through_traps) ||
                holds_shown_monster(n, shown))
                continue;
            steps(n) = steps(c) + 1;
            from(n) = c;
            queue.push_back(n);
        }
    }
    return {};
}

// The cells the map of the level remembers.
inline int cells_remembered() {
    int n = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            n += map_memory_known(x, y);
    return n;
}

// ---- The pack, by the names it is shown with ----

struct pack_item {
    int slot = 0;
    char letter = 'a';
    int item_class = ICLASS_NONE;
    std::string name;  // as the inventory shows it, without the letter
};

inline std::vector<pack_item> pack_items() {
    std::vector<pack_item> items;
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        const item_record& item = you.inventory[slot];
        if (!item_record_in_use(item))
            continue;
        items.push_back({slot, static_cast<char>(slot < 26 ? 'a' + slot : 'A' + slot - 26), item.item_class,
                         item_display_name(item, DESC_PLAIN)});
    }
    return items;
}

inline bool name_has(const std::string& name, const char* words) { return name.find(words) != std::string::npos; }

// A kind is named by its kind ("potion of healing") once it is known; before that the potion
// by its look ("bubbling potion") and the scroll by its label.
inline bool kind_is_named(const pack_item& item) {
    return name_has(item.name, item.item_class == ICLASS_POTION ? "potion of" : "scroll of");
}

inline bool is_known_healing(const pack_item& item) {
    return item.item_class == ICLASS_POTION &&
           (name_has(item.name, "potion of healing") || name_has(item.name, "potion of heal wounds"));
}
inline bool is_known_escape(const pack_item& item) {
    return item.item_class == ICLASS_SCROLL &&
           (name_has(item.name, "scroll of teleportation") || name_has(item.name, "scroll of blinking"));
}

// The first pack item the test accepts, or null.
template <typename Test>
const pack_item* first_item(const std::vector<pack_item>& items, Test test) {
    const auto found = std::find_if(items.begin(), items.end(), test);
    return found == items.end() ? nullptr : &*found;
}

// Species whose stomachs take rotting meat, as their descriptions say.
inline bool eats_rotting_meat() {
    switch (you.species) {
    case SPECIES_GHOUL: case SPECIES_KOBOLD: case SPECIES_TROLL: case SPECIES_OGRE: case SPECIES_HILL_ORC: return true;
    default: return false;
    }
}

// Food the player eats: not rotting, unless its species takes rotting meat.
inline bool edible(const std::string& name) { return eats_rotting_meat() || !name_has(name, "rotting"); }

// A Troll or an Ogre, or any carnivore, eats raw meat whatever its hunger, as the eat command
// allows them.
inline bool eats_raw_meat_at_any_hunger() {
    return you.species == SPECIES_TROLL || you.species == SPECIES_OGRE || you.mutation[MUT_CARNIVOROUS] > 0;
}

inline bool is_food_to_eat(const pack_item& item) { return item.item_class == ICLASS_FOOD && edible(item.name); }

inline const pack_item* chunk_to_eat(const std::vector<pack_item>& items) {
    return first_item(items, [](const pack_item& item) { return is_food_to_eat(item) && name_has(item.name, "chunk"); });
}

// Food the player would eat now: chunks first, as they rot, then the rest.
inline const pack_item* food_to_eat(const std::vector<pack_item>& items) {
    const pack_item* chunk = chunk_to_eat(items);
    return chunk ? chunk : first_item(items, is_food_to_eat);
}

// A missile the fire command would send: the launcher's, or one the player throws.
inline bool can_fire_missiles() { return next_fire_item_by_order(0, true, true) != NO_FIRE_ITEM; }

// A floor item the fire command would send, by the fire order; large rocks stay where they lie.
inline bool floor_missile_to_take(const item_record& item) {
    if (item.item_class != ICLASS_MISSILE || item.kind == MI_LARGE_ROCK)
        return false;
    return std::any_of(current_options.fire_order.begin(), current_options.fire_order.end(),
                       [&](unsigned flags) { return fire_item_matches_order(item, flags); });
}

// The player's points and state as the status panel shows them.
inline bool hit_points_below(int numerator, int denominator) { return you.hp * denominator < you.hp_max * numerator; }

}  // namespace careful
