/*
 * Keeps the travel cache in step with the player's level and answers questions about staircases
 * from it. update_level_info rebuilds a record in stages: find the stair squares, match the stored
 * stairs to them, share destinations between stairs of one feature, then measure routes.
 * update_stair brings in where a staircase led, and certain news replaces a guess but not the
 * reverse. Distances are indexed by place in the stairs list, so the matrix must follow each
 * change to that list. The Hell entry is held outside the records in remembered_hell_entry.
 */
#include "travel/travel_cache.h"

#include <algorithm>
#include <cstdlib>

#include "core/global_resets.h"
#include "travel/travel_pathfind.h"
#include "world/level_state.h"
#include "world/map_memory.h"
#include "world/player.h"
#include "world/stair_features.h"
#include "world/travel_distance.h"

travel_cache_store travel_cache;
level_pos remembered_hell_entry;

void reset_travel_cache() {
    travel_cache = travel_cache_store();
    remembered_hell_entry = level_pos();
}

static const global_reset_registration reset_travel_cache_registration(
    300, reset_travel_cache, {"travel_cache", "remembered_hell_entry"});

stair_info* level_travel_info::get_stair(const coord_def& pos) {
    // The pointer returned goes into the stairs vector, so it must not be kept across adding or
    // erasing a stair.
    const int i = stair_index(pos);
    return i < 0 ? nullptr : &stairs[static_cast<std::size_t>(i)];
}

int level_travel_info::stair_index(const coord_def& pos) const {
    // Searching from the back makes the last record win should two share a square.
    for (int i = static_cast<int>(stairs.size()) - 1; i >= 0; --i)
        if (stairs[static_cast<std::size_t>(i)].position == pos)
            return i;
    return -1;
}

bool level_travel_info::stair_is_known(const coord_def& pos) const {
    const int i = stair_index(pos);
    return i >= 0 && stairs[static_cast<std::size_t>(i)].destination.is_valid();
}

// Pointers become indices by subtraction, so both must point into this record's stairs, not at
// copies. With 3 stairs, the route from the second to the third is entry 1 * 3 + 2 = 5. A matrix
// too small for the list gives 0.
int level_travel_info::distance_between_stairs(const stair_info* a, const stair_info* b) const {
    if (!a || !b || a == b)
        return 0;
    const std::size_t n = stairs.size();
    const std::size_t i = static_cast<std::size_t>(a - stairs.data());
    const std::size_t j = static_cast<std::size_t>(b - stairs.data());
    if (i >= n || j >= n || stair_distances.size() < n * n)
        return 0;
    return stair_distances[i * n + j];
}

level_travel_info& travel_cache_store::get_level_info(const level_id& id) {
    // Indexing the map creates a missing record, so merely asking for a level leaves an empty one
    // behind; find_level_info does not.
    level_travel_info& record = records[id];
    record.id = id;
    return record;
}

level_travel_info* travel_cache_store::find_level_info(const level_id& id) {
    const auto it = records.find(id);
    return it == records.end() ? nullptr : &it->second;
}

void travel_cache_store::store(level_travel_info record) {
    const level_id key = record.id;
    records[key] = std::move(record);
}

// Empty records are passed over because get_level_info creates them on request. In a branch 5 deep
// with stairs recorded on level 3 and an empty record for level 5, the answer is 3.
level_id travel_cache_store::deepest_known_level(const level_id& branch_level) const {
    if (!is_valid_branch(branch_level.branch))
        return branch_level;
    for (int depth = branches[static_cast<std::size_t>(branch_level.branch)].depth; depth >= 1; --depth) {
        const auto it = records.find(level_id(branch_level.branch, depth, LEVEL_DUNGEON));
        if (it != records.end() && !it->second.is_empty())
            return it->first;
    }
    return branch_level;
}

// Starts from the current level, so a feature that matches nothing below guesses the level itself.
// A branch's entry stairs lead to its first level, its exit stairs to the parent at start_depth;
// the first match ends the search.
level_id stair_destination_guess(const coord_def& square) {
    level_id guess = current_level_id();
    const int f = current_level.feature_grid(square);
    bool found = false;
    for (int b = 0; b < NUM_BRANCHES && !found; ++b)
        if (branches[static_cast<std::size_t>(b)].entry_stairs == f) {
            guess = level_id(b, 1, LEVEL_DUNGEON);
            found = true;
        }
    for (int b = 0; b < NUM_BRANCHES && !found; ++b)
        if (branches[static_cast<std::size_t>(b)].exit_stairs == f) {
            guess = level_id(branches[static_cast<std::size_t>(b)].parent,
                             branches[static_cast<std::size_t>(b)].start_depth, LEVEL_DUNGEON);
            found = true;
        }
    // Plain stairs move one level from the current depth: on level 4, feature 83 gives 5 and
    // feature 88 gives 3.
    if (f >= 82 && f <= 85)
        ++guess.depth;
    else if (f >= 86 && f <= 89)
        --guess.depth;
    return guess;
}

bool stair_leaves_branch(int x, int y) {
    return stair_destination_guess(coord_def(x, y)).branch != current_level_id().branch;
}

namespace {

bool square_counts_as_stair(int x, int y) {
    // The feature is read from the level itself, so without this test stairs the player knows
    // nothing of would enter the cache. The player's own square counts even when the map has no
    // object there.
    const bool remembered = coord_def(x, y) == you.grid_pos || map_memory_object(x, y) != 0;
    return remembered && feature_is_stair(current_level.feature_grid[x][y]) &&
           (map_memory_seen(x, y) || !stair_leaves_branch(x, y));
}

std::vector<coord_def> level_stair_squares() {
    std::vector<coord_def> found;
    for (int y = 0; y < hex_array_size; ++y)
        for (int x = 0; x < hex_array_size; ++x)
            if (square_counts_as_stair(x, y))
                found.emplace_back(x, y);
    return found;
}

// The record stays marked as guessed even when it takes the remembered Hell entry, so update_stair
// can still replace the destination.
stair_info new_stair_record(const level_travel_info& record, const coord_def& square) {
    stair_info stair;
    stair.position = square;
    stair.feature = current_level.feature_grid(square);
    stair.guessed = true;
    stair.kind = stair_info::real_stair;
    const level_id guess = stair_destination_guess(square);
    stair.destination = level_pos(guess);
    if (guess.branch == BRANCH_VESTIBULE_OF_HELL && record.id.branch == BRANCH_DUNGEON &&
        remembered_hell_entry.is_valid())
        stair.destination = remembered_hell_entry;
    return stair;
}

void sync_stairs(level_travel_info& record, const std::vector<coord_def>& squares) {
    // Going backwards keeps the indices still to be visited unchanged by an erase. Placeholders
    // are spared, since by nature they have no staircase on the level to match.
    for (int i = static_cast<int>(record.stairs.size()) - 1; i >= 0; --i) {
        const stair_info& stair = record.stairs[static_cast<std::size_t>(i)];
        if (stair.kind == stair_info::real_stair &&
            std::find(squares.begin(), squares.end(), stair.position) == squares.end())
            record.stairs.erase(record.stairs.begin() + i);
    }
    for (const coord_def& square : squares) {
        // A placeholder whose square now shows a staircase becomes a real one and keeps the
        // destination it had.
        if (stair_info* known = record.get_stair(square))
            known->kind = stair_info::real_stair;
        else
            record.stairs.push_back(new_stair_record(record, square));
    }
    // Erasing shifts the later stairs to other indices, so no old distance can be kept;
    // compute_stair_distances fills the matrix again.
    record.stair_distances.assign(record.stairs.size() * record.stairs.size(), 0);
}

// Lets one stair of each feature, the first that leads to a valid place in another branch, pass
// its destination on. Stairs within the branch are left out, as two of the same feature can arrive
// at different squares.
void spread_known_destinations(level_travel_info& record) {
    std::vector<int> spread_features;
    for (std::size_t i = 0; i < record.stairs.size(); ++i) {
        const stair_info stair = record.stairs[i];
        if (!stair.destination.is_valid() || stair.destination.id.branch == record.id.branch)
            continue;
        if (std::find(spread_features.begin(), spread_features.end(), stair.feature) != spread_features.end())
            continue;
        spread_features.push_back(stair.feature);
        spread_destination(record, stair);
    }
}

void compute_stair_distances(level_travel_info& record) {
    const std::size_t n = record.stairs.size();
    for (std::size_t i = 0; i < n; ++i) {
        travel_find_route(record.stairs[i].position, nullptr, nullptr);
        for (std::size_t j = 0; j < n; ++j) {
            // Distances must be read before the next stair's route search. Each pass writes both
            // directions, so for stairs 0 and 2 the value that stays is the one from pass 2.
            // Anything not above 0 is stored as -1.
            const int d = travel_point_distance(record.stairs[j].position);
            const short value = static_cast<short>(d > 0 ? d : -1);
            record.stair_distances[i * n + j] = value;
            record.stair_distances[j * n + i] = value;
        }
    }
}

}  // namespace

// The record must be that of the current level, since squares and features are read from there.
// sync_stairs has to run first: it settles the list and sizes the matrix the last step writes to.
void update_level_info(level_travel_info& record) {
    record.exclusions = current_exclusions;
    sync_stairs(record, level_stair_squares());
    spread_known_destinations(record);
    compute_stair_distances(record);
}

// Only stairs that are still guessed and have no valid destination are filled, so nothing learnt
// is lost. The result counts the stairs looked at, filled or not: a record of 4 stairs gives 4.
int spread_destination(level_travel_info& record, const stair_info& stair) {
    const stair_info source = stair;
    int visited = 0;
    for (stair_info& other : record.stairs) {
        ++visited;
        if (&other == &stair || !other.guessed || other.feature != source.feature || other.destination.is_valid())
            continue;
        other.destination = source.destination;
    }
    return visited;
}

void update_stair(level_travel_info& record, int x, int y, const level_pos& destination, bool guess) {
    if (stair_info* stair = record.get_stair(x, y)) {
        // A guessed record accepts any news, a certain one only certain news.
        if (stair->guessed || !guess) {
            stair->destination = destination;
            stair->guessed = guess;
        }
        if (!guess && destination.id.branch == BRANCH_VESTIBULE_OF_HELL && record.id.branch == BRANCH_DUNGEON)
            remembered_hell_entry = destination;
        // The spread passes on what the record now holds, which is the older, certain destination
        // when a guess was just refused.
        if (destination.id.branch != record.id.branch)
            spread_destination(record, *stair);
        return;
    }
    // Without a record at the square, only a guessed way back is worth a placeholder; certain news
    // is dropped here.
    if (!guess)
        return;
    // One placeholder is kept per destination: arriving from the same place at another square
    // replaces the old one.
    const auto same = std::find_if(record.stairs.begin(), record.stairs.end(), [&destination](const stair_info& s) {
        return s.kind == stair_info::placeholder && s.destination == destination;
    });
    if (same != record.stairs.end())
        record.stairs.erase(same);
    stair_info placeholder;
    placeholder.position = coord_def(x, y);
    placeholder.kind = stair_info::placeholder;
    placeholder.destination = destination;
    record.stairs.push_back(placeholder);
    // Kept entries stay where they were in index order; the next update recomputes them all.
    record.stair_distances.resize(record.stairs.size() * record.stairs.size(), 0);
}

void fix_hell_entries(level_travel_info& record) {
    if (record.id.branch != BRANCH_DUNGEON || !remembered_hell_entry.is_valid())
        return;
    // Only destinations not yet valid are filled in, so a Hell staircase with a known arrival
    // square keeps it.
    for (stair_info& stair : record.stairs)
        if (stair.destination.id.branch == BRANCH_VESTIBULE_OF_HELL && !stair.destination.is_valid())
            stair.destination = remembered_hell_entry;
}

void reset_stair_route_distances() {
    for (const auto& entry : travel_cache.levels()) {
        // levels() hands out read-only records, so each is looked up again to be changed.
        level_travel_info* record = travel_cache.find_level_info(entry.first);
        for (stair_info& stair : record->stairs)
            stair.distance = -1;
    }
}

bool current_stair_is_known(const coord_def& pos) {
    // Looking up without creating keeps this question from adding an empty record.
    const level_travel_info* record = travel_cache.find_level_info(current_level_id());
    return record && record->stair_is_known(pos);
}
