// The travel cache: per ordinary level its staircases, where they lead, how far apart they
// are and its exclusions, plus the ten waypoints.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/place.h"
#include "travel/level_identity.h"
#include "travel/travel_exclusions.h"

constexpr int num_waypoints = 10;

struct stair_info {
    coord_def position{-1, -1};
    int feature = 67;  // floor
    level_pos destination;
    int distance = -1;  // scratch of the interlevel route search; never saved
    bool guessed = true;
    int kind = 0;  // 0 a real staircase, 1 an arrival square without one

    static constexpr int real_stair = 0;
    static constexpr int placeholder = 1;
};

struct level_travel_info {
    std::vector<stair_info> stairs;
    std::vector<travel_exclusion> exclusions;
    // n × n for n stairs: entry i * n + j the route length from stair i to j; -1 none.
    std::vector<short> stair_distances;
    level_id id;

    // The last record at the square, or null.
    stair_info* get_stair(const coord_def& pos);
    stair_info* get_stair(int x, int y) { return get_stair(coord_def(x, y)); }
    // -1 when none.
    int stair_index(const coord_def& pos) const;
    // A record exists there and its destination is valid.
    bool stair_is_known(const coord_def& pos) const;
    // 0 when either is null or both are the same record.
    int distance_between_stairs(const stair_info* a, const stair_info* b) const;
    bool is_empty() const { return stairs.empty() && exclusions.empty(); }
};

// The level's exclusions, read in place.
inline const std::vector<travel_exclusion>& level_travel_exclusions(const level_travel_info& record) {
    return record.exclusions;
}

class travel_cache_store {
public:
    // Created empty when missing, with its id.
    level_travel_info& get_level_info(const level_id& id);
    level_travel_info* find_level_info(const level_id& id);
    const std::map<level_id, level_travel_info, level_id_order>& levels() const { return records; }
    // Empties the records; the waypoints stay.
    void clear_levels() { records.clear(); }
    // A record read from the file takes the place of any held under its key.
    void store(level_travel_info record);
    // From the branch's last depth up, the first level with a record that is not empty; the
    // given level when none.
    level_id deepest_known_level(const level_id& branch_level) const;

    std::array<level_pos, num_waypoints> waypoints;

private:
    std::map<level_id, level_travel_info, level_id_order> records;
};

extern travel_cache_store travel_cache;
// Where the Dungeon's gateway to Hell leads, once learnt; invalid until then.
extern level_pos remembered_hell_entry;
// No records, no waypoints, no Hell entry.
void reset_travel_cache();

// Brings the record up to date with the level the player is on: its exclusions, its
// staircases (seen ones, or mapped ones that stay in the branch) and the distances between
// them, one flood per staircase.
void update_level_info(level_travel_info& record);
// The stair commands' news: at (x, y) the staircase leads to destination, learnt by taking it
// (guess false) or guessed for the way back. A certain record is never overwritten by a guess.
void update_stair(level_travel_info& record, int x, int y, const level_pos& destination, bool guess);
// Gives the guessed stairs of the same feature without a destination this one's; the number
// of stairs visited.
int spread_destination(level_travel_info& record, const stair_info& stair);
// On a Dungeon record, the remembered Hell entry for each Hell staircase that leads nowhere known.
void fix_hell_entries(level_travel_info& record);
// Every stair's route distance back to -1.
void reset_stair_route_distances();
// The current level's record knows where the staircase at pos leads.
bool current_stair_is_known(const coord_def& pos);

// The level a staircase at the square of the current level probably leads to.
level_id stair_destination_guess(const coord_def& square);
bool stair_leaves_branch(int x, int y);
