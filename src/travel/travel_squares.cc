/*
 * Judges single squares for travel and auto-explore. The search asks square_is_travel_safe before
 * entering a cell, square_is_hazard about a refused one and square_is_safe_step about the square
 * the player would step on next. Trap decisions go to the user's Lua by trap name, found through a
 * grid of trap slots that is rebuilt on demand. Monsters count as obstacles only when the player
 * can see them. The remaining functions order altars and pass the player's movement abilities to
 * the terrain rules.
 */
#include "travel/travel_squares.h"

#include <algorithm>

#include "core/fixed_array.h"
#include "core/global_resets.h"
#include "describe/trap_names.h"
#include "items/autopickup.h"
#include "items/item_kinds.h"
#include "lua/lua_state_manager.h"
#include "monsters/mimic_disguise.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_type_predicates.h"
#include "names/species.h"
#include "names/travel_terrain.h"
#include "player/player_equipment.h"
#include "player/player_monster_visibility.h"
#include "player/player_water.h"
#include "travel/stash_store.h"
#include "travel/travel_exclusions.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/map_memory.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/run_state.h"
#include "world/terrain_features.h"

namespace {

constexpr int closed_door = 3;
constexpr int open_door = 72;
constexpr int lava = 61;
constexpr int deep_water = 62;
constexpr int shallow_water = 65;
// Slots are stored as unsigned char, so this value can mean none only while no trap slot reaches
// it.
constexpr unsigned char no_trap_slot = 255;

// The trap slot at each trap's cell, 255 elsewhere; rebuilt when first asked after a level change.
FixedArray<unsigned char, hex_array_size, hex_array_size> trap_index_grid;
bool trap_index_grid_valid = false;

void reset_trap_index_grid() {
    trap_index_grid.init(no_trap_slot);
    trap_index_grid_valid = false;
}

// Internal to this file, so the check of external globals does not list them.
const global_reset_registration reset_trap_index_grid_registration(300, reset_trap_index_grid, {});

// Clearing first removes traps that are gone. Slots with coordinates outside 1 to 111 are skipped,
// and where two slots name the same cell the higher one wins.
void rebuild_trap_index_grid() {
    trap_index_grid.init(no_trap_slot);
    for (int slot = 0; slot < MAX_TRAPS; ++slot) {
        const trap_record& trap = current_level.traps[slot];
        if (trap.x >= 1 && trap.x <= 111 && trap.y >= 1 && trap.y <= 111)
            trap_index_grid[trap.x][trap.y] = static_cast<unsigned char>(slot);
    }
    trap_index_grid_valid = true;
}

int feature_at(int x, int y) { return current_level.feature_grid[x][y]; }

const monsters* monster_at(int x, int y) {
    const int index = current_level.monster_grid[x][y];
    return index == NO_MONSTER ? nullptr : &current_level.mons[index];
}

// Where the grid has no trap for the cell, the Lua function receives an empty name.
bool user_crosses_trap(int x, int y) {
    return user_lua.call_lua_predicate(false, "ch_cross_trap", "s", trap_name_at(x, y).c_str());
}

bool altar_of_own_god(const coord_def& c) {
    // Features that are not altars give god 0, so without the first test a player whose religion
    // is 0 would match all of them.
    return you.religion != 0 && feature_altar_god(feature_at(c.x, c.y)) == you.religion;
}

}  // namespace

// The monster must be in view and have been seen before; a mimic counts only once it is known, so
// a route does not give away an unrecognised one.
bool square_has_immobile_blocker(int x, int y) {
    const monsters* m = monster_at(x, y);
    return m && player_monster_visible(*m) && monster_is_immobile(*m) && (m->flags & MF_SEEN) &&
           (!monster_type_is_mimic(m->type) || (m->flags & MF_KNOWN_MIMIC));
}

bool square_is_hazard(int x, int y) {
    const int f = feature_at(x, y);
    return square_is_excluded(coord_def(x, y)) || f == lava || f == deep_water || f == shallow_water ||
           feature_is_trap(f) || square_has_immobile_blocker(x, y);
}

// The tests run from knowledge to doors, blockers, hazards and terrain, and the first that applies
// decides.
bool square_is_travel_safe(int x, int y, bool ignore_blockers, bool ignore_knowledge) {
    if (!ignore_knowledge && !map_memory_known(x, y))
        return false;
    const int f = feature_at(x, y);
    // A door that changed since it was last seen counts as what the memory holds.
    if ((f == open_door || f == closed_door) && map_memory_changed(x, y))
        return map_memory_object(x, y) != f;
    if (!ignore_blockers && square_has_immobile_blocker(x, y))
        return false;
    // This comes before the terrain and exclusion tests, so with ignore_blockers set lava, deep
    // water, traps and excluded squares are entered.
    if (ignore_blockers && square_is_hazard(x, y))
        return true;
    // Lua is asked only about a trap that the terrain rules do not already let the player cross.
    const bool passable = feature_is_traversable(f) || (feature_is_trap(f) && user_crosses_trap(x, y));
    return passable && !square_is_excluded(coord_def(x, y));
}

bool square_is_travel_safe(const coord_def& c, bool ignore_blockers, bool ignore_knowledge) {
    return square_is_travel_safe(c.x, c.y, ignore_blockers, ignore_knowledge);
}

// Checks what may stand on the square right now: a visible inanimate monster, a trap the user will
// not cross or a harmful cloud. Other monsters do not stop the step.
bool square_is_safe_step(int x, int y) {
    const monsters* m = monster_at(x, y);
    if (m && player_monster_visible(*m) && monster_type_flag(m->type, mf_inanimate))
        return false;
    if (feature_is_trap(feature_at(x, y)) && !user_crosses_trap(x, y))
        return false;
    const int cloud = current_level.cloud_grid[x][y];
    return cloud == NO_CLOUD || !cloud_type_is_harmful(current_level.cloud_table[cloud].type);
}

// Looks at all eight surrounding array cells, not just the six hexagonal neighbours. In greedy
// explore a stash that still needs a visit counts as well.
bool square_borders_unexplored(int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((dx || dy) && in_bounds(x + dx, y + dy) && !map_memory_seen(x + dx, y + dy))
                return true;
    if (you.auto_move.mode() != RMODE_EXPLORE_GREEDY)
        return false;
    level_stashes* here = stash_tracker.find_current_level();
    return here && here->needs_visit(x, y);
}

bool square_is_greed_target(level_stashes* stash_info, const coord_def& pos) {
    if (stash_info && stash_info->needs_visit(pos.x, pos.y))
        return true;
    const monsters* m = monster_at(pos.x, pos.y);
    if (!m || !monster_type_is_mimic(m->type) || !(m->flags & MF_SEEN) || (m->flags & MF_KNOWN_MIMIC))
        return false;
    // A mimic that was seen but not recognised is judged as the item it imitates, so greedy
    // explore treats it as it would that item.
    item_record disguise;
    mimic_disguise_item(*m, disguise);
    return item_should_autopickup(disguise);
}

std::string trap_name_at(int x, int y) {
    // The rebuild must come before the lookup, or the slot could belong to an earlier state of the
    // traps.
    if (!trap_index_grid_valid)
        rebuild_trap_index_grid();
    const unsigned char slot = trap_index_grid[x][y];
    if (slot == no_trap_slot)
        return "";
    const char* name = trap_name(current_level.traps[slot].type);
    return name ? name : "";
}

// Needed whenever the level's traps change; the rebuild itself waits for the next trap_name_at.
void invalidate_trap_index_grid() { trap_index_grid_valid = false; }

// Altars trade places only among themselves: stairs, altar A, door, own altar B becomes stairs, B,
// door, A. The stable partition keeps the order within both groups.
void put_own_altars_first(std::vector<coord_def>& list) {
    std::vector<std::size_t> altars;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (feature_altar_god(feature_at(list[i].x, list[i].y)) != 0)
            altars.push_back(i);
    std::vector<coord_def> ordered;
    for (const std::size_t i : altars)
        ordered.push_back(list[i]);
    std::stable_partition(ordered.begin(), ordered.end(), altar_of_own_god);
    for (std::size_t k = 0; k < altars.size(); ++k)
        list[altars[k]] = ordered[k];
}

// Levitating now is not enough: the source must also be a Kenku's level of 15 or more, or worn
// boots with the levitation ego.
bool player_levitates_permanently() {
    if (you.duration[DURATION_LEVITATION] <= 1)
        return false;
    if (you.species == SPECIES_KENKU && you.experience_level >= 15)
        return true;
    return count_worn_ego(EQ_BOOTS, SPARM_LEVITATION) > 0;
}

void refresh_travel_terrain(bool for_player) {
    travel_movement movement;
    // Without the player, the movement keeps its default values and the player's abilities play no
    // part.
    if (for_player) {
        movement.can_enter_deep_water = can_enter_deep_water();
        movement.levitates_permanently = player_levitates_permanently();
    }
    refresh_travel_terrain(movement);
}
