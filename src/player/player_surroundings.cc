/*
 * Answers questions about the cells round the player, marks the monsters that may follow, and
 * clears the area near the start. The follower search spreads outward from the player's cell, and
 * monster_may_follow both judges a cell and flags its monster. Functions given a
 * player_whereabouts work from that position; the shorter overloads pass in the current one. The
 * search uses the shared travel_point_distance as its map of visited cells, so it overwrites
 * whatever distances were there.
 */
#include "player/player_surroundings.h"

#include <utility>
#include <vector>

#include "core/branch.h"
#include "core/hex_region.h"
#include "world/level_state.h"
#include "items/level_item_removal.h"
#include "world/monster.h"
#include "monsters/monster_death.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_queries.h"
#include "world/monster_species.h"
#include "options/option_values.h"
#include "world/terrain_features.h"
#include "world/stair_features.h"
#include "world/travel_distance.h"
#include "describe/glyphs.h"
#include "world/sight.h"

namespace {

constexpr int behaviour_seek = 2;
constexpr int min_follower_energy = 50;
constexpr int god_beogh = 14;
constexpr int feat_floor = 67;
constexpr int first_trap_feature = 75;  // mechanical, magical, iii, undiscovered
constexpr int last_trap_feature = 78;
// Within this squared distance the search reaches only the six cells next to the player.
constexpr int hostile_adjacent_radius_sq = 2;
constexpr int start_clearing_radius = 8;

// The monster standing on a cell inside the arrays, or null.
monsters* monster_on(const hex_pos& p) {
    // Must come before the lookup, since a step from the player's cell can leave the arrays.
    if (!inside_array_margin(p, 0))
        return nullptr;
    return monster_at(p.cell);
}

bool is_silenced_cell(int x, int y, const player_whereabouts& player) {
    const coord_def& c = player.position.cell;
    return player.silenced && hex_distance_sq(x, y, c.x, c.y) <= silence_radius_sq;
}

}  // namespace

// The follower search only sets this flag, so marks from an earlier search stay until they are
// cleared here.
void clear_follower_marks() {
    for (monsters& m : current_level.mons)
        m.flags &= ~MF_FOLLOWS_PLAYER;
}

// One neighbour that is not friendly is enough to shrink the follower search to the adjacent
// cells; otherwise it may reach as far as the silence radius.
int hostile_adjacent_limit(const player_whereabouts& player) {
    for (const hex_vec& step : hex_ring(1, 0)) {
        const monsters* m = monster_on(player.position + step);
        if (m && !monster_is_friendly(*m))
            return hostile_adjacent_radius_sq;
    }
    return silence_radius_sq;
}

int hostile_adjacent_limit() { return hostile_adjacent_limit(current_player_whereabouts()); }

bool monster_may_follow(const hex_pos& cell, const player_whereabouts& player) {
    // The search can come back to the player's own cell from a neighbour, and it is refused here.
    if (!in_bounds(cell) || cell == player.position)
        return false;
    monsters* m = monster_at(cell.cell);
    // The null test has to stay first, because the later tests read the monster.
    if (!m || m->type == MONS_PLAYER_GHOST || !monster_is_alive(*m) || monster_is_immobile(*m) ||
        monster_is_incapacitated(*m) || !monster_can_stand_on(*m, feat_floor) ||
        m->energy < min_follower_energy)
        return false;
    const bool friendly = monster_is_friendly(*m);
    // A monster that is not friendly must be seeking and have the player as its foe.
    if (!friendly && !(m->behaviour == behaviour_seek && m->foe == FOE_PLAYER))
        return false;
    // Only a Beogh worshipper's orcs follow from beyond the storage square round the player.
    const coord_def d = cell.cell - player.position.cell;
    // Squared length 2 covers the eight surrounding storage cells: a diagonal is 1 + 1 = 2, while
    // two cells in a straight line are 4.
    if (d.squared_length() > 2 &&
        !(friendly && monster_type_species(m->type) == MONS_ORC && player.god == god_beogh))
        return false;
    // The question has a side effect: a true answer leaves the monster flagged.
    m->flags |= MF_FOLLOWS_PLAYER;
    return true;
}

bool monster_may_follow(const hex_pos& cell) { return monster_may_follow(cell, current_player_whereabouts()); }

void mark_followers(const player_whereabouts& player) {
    const int radius_sq = hostile_adjacent_limit(player);
    // From here on 0 means not yet visited.
    travel_point_distance.init(0);
    std::vector<hex_pos> current{player.position};
    std::vector<hex_pos> next;
    int budget = max_followers;
    while (!current.empty()) {
        for (const hex_pos& from : current) {
            for (const hex_vec& step : hex_ring(1, 0)) {
                const hex_pos p = from + step;
                if ((p - player.position).squared_length() > radius_sq || !in_bounds(p) ||
                    travel_point_distance(p) != 0)
                    continue;
                // Marked before the monster is judged, so a cell reached from several neighbours
                // is looked at once.
                travel_point_distance(p) = 1;
                // The search does not go on through a cell without a follower, so followers must
                // form an unbroken chain back to the player.
                if (!monster_may_follow(p, player))
                    continue;
                // The follower just flagged already counts: a budget of 3 is seen as 3, 2 and 1,
                // and the search ends with the third.
                if (budget-- <= 1)
                    return;
                next.push_back(p);
            }
        }
        current.clear();
        // The cleared list becomes next, so each round starts with an empty one.
        std::swap(current, next);
    }
}

void mark_followers() { mark_followers(current_player_whereabouts()); }

bool in_silence_radius(int x, int y, const player_whereabouts& player) {
    return is_silenced_cell(x, y, player);
}

bool in_silence_radius(int x, int y) { return in_silence_radius(x, y, current_player_whereabouts()); }

bool in_silence_radius(const coord_def& cell) { return in_silence_radius(cell.x, cell.y); }

bool hearing_possible(int x, int y, const player_whereabouts& player) {
    const coord_def& c = player.position.cell;
    // Silence is centred on the player, so the second test has distance 0 and a silenced player
    // hears nothing from any cell, however far.
    return !is_silenced_cell(x, y, player) && !is_silenced_cell(c.x, c.y, player);
}

bool hearing_possible(int x, int y) { return hearing_possible(x, y, current_player_whereabouts()); }

bool hearing_possible(const coord_def& cell) { return hearing_possible(cell.x, cell.y); }

// Does no bounds check, so the caller must pass a cell inside the grid.
bool is_trap_feature_at(int x, int y) {
    const int f = current_level.feature_grid[x][y];
    return f >= first_trap_feature && f <= last_trap_feature;
}

// The first matching cell in the order of hex_disc decides. When nothing is found, symbol and
// branch keep the caller's values.
int find_nearby_stairs(const hex_pos& centre, int radius, int& symbol, int& branch,
                       const player_whereabouts& player) {
    for (const hex_vec& offset : hex_disc(radius)) {
        const hex_pos p = centre + offset;
        if (!inside_array_margin(p, 0))
            continue;
        const int f = current_level.feature_grid(p);
        if (!feature_changes_level(f) || feature_is_escape_hatch(f))
            continue;
        symbol = feature_symbol(f);
        // Stairs that are no branch's entry or exit leave branch as it was, although symbol is
        // already set.
        for (int b = 0; b < NUM_BRANCHES; ++b) {
            if (branches[b].entry_stairs == f) {
                branch = b;
                break;
            }
            if (branches[b].exit_stairs == f) {
                // An exit leads back up, so the parent branch is reported.
                branch = branches[b].parent;
                break;
            }
        }
        // Tells stairs under the player (2) from stairs nearby (1).
        return p == player.position ? 2 : 1;
    }
    return 0;
}

int find_nearby_stairs(const hex_pos& centre, int radius, int& symbol, int& branch) {
    return find_nearby_stairs(centre, radius, symbol, branch, current_player_whereabouts());
}

void clear_monsters_near_start(const player_whereabouts& player) {
    for (const hex_vec& offset : hex_disc(start_clearing_radius)) {
        const hex_pos p = player.position + offset;
        // Cells the player cannot see are left alone, even within the radius.
        if (!in_array_interior(p) || p == player.position || !see_grid(p.cell.x, p.cell.y, player.position))
            continue;
        // Items go only while this first tutorial hint is pending; monsters are removed either
        // way.
        if (current_options.tutorial.tutorial_hints_pending[0]) {
            const int item = current_level.item_grid(p);
            // The grid holds an index, which is checked against the array before the record is
            // read.
            if (item >= 0 && item < MAX_ITEMS && item_record_in_use(current_level.items[item]))
                destroy_level_item(item, false);
        }
        monsters* m = monster_at(p.cell);
        // Monsters of an inanimate type stay.
        if (m && !monster_type_flag(m->type, mf_inanimate))
            kill_monster(*m, kill_dismissed, 0, false);
    }
}

void clear_monsters_near_start() { clear_monsters_near_start(current_player_whereabouts()); }
