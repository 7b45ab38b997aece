/*
 * Settles who travels with the player on a change of level and where the player lands. On leaving,
 * weak ghosts are teleported away first, then flagged monsters are gathered outward from the
 * player into a transit list. On arrival, the stair taken is mapped to a feature, a search looks
 * for it, and a fallback picks the nearest free cell or throws. The code works on the shared
 * player and current_level: while followers are collected, the grid is still the old level
 * although the player's place already names the new one.
 */
#include "save/game/followers.h"

#include <vector>

#include "core/branch.h"
#include "core/fixed_array.h"
#include "world/level_state.h"
#include "core/place.h"
#include "names/feature_names.h"
#include "levelgen/arrival_position.h"
#include "monsters/monster_death.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_slot.h"
#include "world/monster_species.h"
#include "monsters/monster_teleport.h"
#include "monsters/monster_transit.h"
#include "world/player.h"
#include "player/square_move.h"
#include "world/terrain_features.h"
#include "save/game/level_change.h"
#include "travel/level_identity.h"
#include "ui/message.h"

namespace {

constexpr int orb_carried = 2;
// The search visits each cell once, so it ends within the grid's cells.
using visited_grid = FixedArray<bool, hex_array_size, hex_array_size>;

void fade_weak_ghosts() {
    const coord_def at = you.position();
    for (int x = at.x - 1; x <= at.x + 1; ++x)
        for (int y = at.y - 1; y <= at.y + 1; ++y) {
            const coord_def cell(x, y);
            monsters* mon = cell == at || !in_bounds(cell) ? nullptr : monster_at(cell);
            // Half is a whole-number division: with a maximum of 45 the limit is 22, so a ghost
            // with 21 hit points fades and one with 22 stays.
            if (!mon || mon->type != MONS_PLAYER_GHOST || mon->hit_points >= mon->max_hit_points / 2)
                continue;
            mpr("The ghost fades into the shadows.");
            teleport_monster(*mon, true, false);
        }
}

// Breadth-first search in rings around the player. Only a cell where a follower was taken joins
// the next ring, so a flagged monster with a gap between it and the chain stays behind.
void take_linked_followers() {
    visited_grid visited;
    visited.init(false);
    std::vector<coord_def> frontier{you.position()};
    while (!frontier.empty()) {
        std::vector<coord_def> next;
        for (const coord_def& c : frontier)
            for (int x = c.x - 1; x <= c.x + 1; ++x)
                for (int y = c.y - 1; y <= c.y + 1; ++y) {
                    const coord_def cell(x, y);
                    if (!in_bounds(cell) || visited(cell))
                        continue;
                    // Marked before the attempt, so a cell reached from several neighbours is
                    // tried once.
                    visited(cell) = true;
                    if (take_follower_at(cell))
                        next.push_back(cell);
                }
        frontier.swap(next);
    }
}

bool is_gate_feature(int feature) {
    return feature == feat::enter_hell || feature == feat::enter_labyrinth || feature == feat::enter_abyss ||
           feature == feat::enter_pandemonium || feature == feat::enter_portal_vault;
}

}  // namespace

void collect_followers() {
    fade_weak_ghosts();
    if (is_dungeon_or_pandemonium_level(you.level_type))
        take_linked_followers();
    // The flag is cleared even when the destination allows no followers, so a monster left behind
    // does not keep it.
    for (monsters& mon : current_level.mons)
        if (mon.is_alive())
            mon.flags &= ~MF_FOLLOWS_PLAYER;
}

void untag_followers() {
    for (monsters& mon : current_level.mons)
        mon.flags &= ~MF_FOLLOWS_PLAYER;
}

bool take_follower_at(const coord_def& cell) {
    if (cell == you.position())
        return false;
    monsters* mon = monster_at(cell);
    if (!mon || !mon->is_alive() || !(mon->flags & MF_FOLLOWS_PLAYER))
        return false;
    // The transit record has to be made first, while the monster still has its items; the two
    // calls after it empty the inventory and the slot.
    monster_send_to_level(*mon, current_level_id());
    monster_destroy_inventory(*mon);
    monster_cleanup(*mon);
    return true;
}

// The cases run from special to general. The first up staircase also falls in the up range further
// down, so the way out of the vestibule has to be tested before that range.
arrival_target arrival_target_for(int old_branch, int stair, int level_type) {
    if (stair == feat::stone_stairs_up_i && level_type == LEVEL_DUNGEON && old_branch == BRANCH_VESTIBULE_OF_HELL)
        return {feat::enter_hell, false};
    if (stair == feat::exit_pandemonium)
        return {feat::enter_pandemonium, false};
    if (stair == feat::exit_abyss)
        return {feat::enter_abyss, false};
    if (stair == feat::enter_hell)
        return {feat::stone_stairs_up_i, true};
    // Down and up stairs are numbered four apart: down stair n arrives on n + 4, and the next case
    // takes the 4 off again for the way back.
    if (stair >= feat::stone_stairs_down_i && stair <= feat::rock_stairs_down)
        return {stair + 4, true};
    if (stair >= feat::stone_stairs_up_i && stair <= feat::rock_stairs_up)
        return {stair - 4, true};
    // This range and the next mirror each other: 135 arrives on 115, and 115 arrives on 135.
    if (stair >= 130 && stair <= 149)
        return {stair - 20, true};
    if (stair >= 110 && stair <= 129)
        return {stair + 20, true};
    if (stair >= 92 && stair <= 101)
        return {feat::stone_stairs_up_i, true};
    if (stair == feat::enter_portal_vault)
        return {feat::stone_arch, true};
    if (stair == feat::exit_portal_vault)
        return {feat::rock_stairs_down, true};
    if (stair == feat::enter_labyrinth)
        return {feat::enter_labyrinth, true};
    // A stair without a case of its own arrives on plain floor, with no wish to be near the old
    // cell.
    return {feat::floor, false};
}

bool arrival_cell_free(const coord_def& cell) {
    // The bounds test comes first because the other tests index the grids with the cell.
    return in_bounds(cell) && current_level.feature_grid(cell) >= feat::shallow_water &&
           !feature_is_lava_or_deep_water(current_level.feature_grid(cell)) &&
           current_level.monster_grid(cell) == NO_MONSTER;
}

coord_def nearest_free_arrival_cell(const coord_def& from) {
    coord_def best(-1, -1);
    int best_distance = -1;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            const coord_def cell(x, y);
            const int distance = hex_distance(cell, from);
            // A negative best distance means nothing was found yet. The strict comparison keeps
            // the first of equally near cells, the one with the lowest x and then the lowest y.
            if (arrival_cell_free(cell) && (best_distance < 0 || distance < best_distance)) {
                best = cell;
                best_distance = distance;
            }
        }
    return best;
}

namespace {

// The cell itself when the player can stand there, else the free cell nearest the player.
void place_player_at_or_near(coord_def cell) {
    // The bounds test also catches a search result of (-1, -1) before it can index the grid. The
    // distance is measured from the player's position, which has not been changed yet.
    if (!in_bounds(cell) || feature_is_solid(current_level.feature_grid(cell)))
        cell = nearest_free_arrival_cell(you.position());
    if (cell.x < 0)
        throw level_change_failure("There is no room to arrive on that level.");
    // The level load re-centres the view itself.
    player_set_square_xy(cell.x, cell.y);
}

}  // namespace

void place_player_on_arrival(int old_branch, int stair) {
    const arrival_target target = arrival_target_for(old_branch, stair, you.level_type);
    place_player_at_or_near(find_arrival_position(target.feature, target.nearest));
}

void keep_player_on_standing_ground() {
    const coord_def at = you.position();
    // Good ground returns early, so the player is moved only when the present cell cannot hold
    // them.
    if (in_bounds(at) && !feature_is_solid(current_level.feature_grid(at)))
        return;
    place_player_at_or_near(at);
}

void seal_gates_for_ascent() {
    if (you.orb_status != orb_carried || you.level_type == LEVEL_PANDEMONIUM)
        return;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (is_gate_feature(current_level.feature_grid[x][y])) {
                current_level.feature_grid[x][y] = feat::stone_arch;
                current_level.markers.remove_markers_at(coord_def(x, y), MAT_ANY);
            }
}
