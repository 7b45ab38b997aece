// Turn, kill and experience statistics of one place, and their names.
#pragma once

#include <string>

// Turn counters after the total, in the order of place_stats::times.
enum place_turn_kind : int {
    PT_ALL = 0,
    PT_EXPLORE = 1,
    PT_TRAVEL = 2,
    PT_INTERLEVEL = 3,
    PT_REST = 4,
    PT_OTHER = 5,
};

struct place_stats {
    int level_type = -2;  // 0 a branch, 1-4 a special level type, -1 the whole game
    int branch = -2;      // -1 for the whole game and the special levels
    int arrivals = 0;
    int new_levels = 0;
    int experience = 0;
    int skill_experience = 0;
    int kills[3] = {0, 0, 0};  // by the player, by friends, by others
    int turns = 0;
    int explore_turns = 0;
    int travel_turns = 0;
    int interlevel_turns = 0;
    int rest_turns = 0;
    int other_turns = 0;
    // Time units, in the order of the six turn counters.
    double times[6] = {0, 0, 0, 0, 0, 0};

    place_stats() = default;
    place_stats(int level_type_, int branch_) : level_type(level_type_), branch(branch_) {}

    void set_whole_game() { level_type = branch = -1; }
    bool is_whole_game() const { return level_type == -1 && branch == -1; }

    // Every counter and time; the identity stays.
    place_stats& operator+=(const place_stats& other);
    place_stats& operator-=(const place_stats& other);
};

// "Labyrinth", "Abyss", "Pandemonium", "Portal Vault" for the special level types, "Bug" for
// any other; a branch record's short branch name.
std::string place_stats_name(const place_stats& stats);
