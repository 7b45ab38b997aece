// The player's statistics by place: finding, storing, listing and counting turns.
#include "world/player.h"

// A special level kind wins over the branch number, which is then ignored. A branch number outside
// the table falls back to entry 0, so the returned reference always names a real entry.
place_stats& player::place_stats_for(int branch_number, int level_kind) {
    if (level_kind >= 1 && level_kind <= NUM_SPECIAL_LEVEL_STATS)
        return special_place_stats(level_kind);
    if (branch_number < 0 || branch_number >= NUM_BRANCH_STATS)
        branch_number = 0;
    return branch_info[branch_number];
}

place_stats& player::current_place_stats() { return place_stats_for(branch, level_type); }

place_stats& player::special_place_stats(int level_kind) {
    if (level_kind < 1 || level_kind > NUM_SPECIAL_LEVEL_STATS)
        level_kind = 1;
    // Kinds count from 1 and the array from 0, so kind 1 is entry 0.
    return non_branch_info[level_kind - 1];
}

void player::store_place_stats(const place_stats& stats) {
    if (stats.is_whole_game())
        global_info = stats;
    else if (stats.level_type >= 1 && stats.level_type <= NUM_SPECIAL_LEVEL_STATS)
        non_branch_info[stats.level_type - 1] = stats;
    else if (stats.branch >= 0 && stats.branch < NUM_BRANCH_STATS)
        branch_info[stats.branch] = stats;
}

std::vector<place_stats> player::place_stats_list(bool visited_only, bool branches_only) const {
    std::vector<place_stats> list;
    auto add = [&](const place_stats& stats) {
        // An entry with no arrivals is left out only when visited_only is set.
        if (!visited_only || stats.arrivals > 0)
            list.push_back(stats);
    };
    for (const place_stats& stats : branch_info)
        add(stats);
    if (!branches_only)
        for (const place_stats& stats : non_branch_info)
            add(stats);
    return list;
}

// Fills a record for this one turn and adds it to both the whole game and the current place, so
// the two grow by the same amount.
void player::count_turn_in_place_stats(bool resting) {
    place_stats turn;
    const int mode = auto_move.mode();
    int kind = PT_OTHER;
    // The automatic movement mode is tested before resting, so a turn counts as rest only when
    // none of these modes applies.
    if (mode == -2 || mode == -3)
        kind = PT_EXPLORE;
    else if (mode == -4)
        kind = PT_INTERLEVEL;
    else if (mode == -1)
        kind = PT_TRAVEL;
    else if (resting)
        kind = PT_REST;
    // Indexed by the PT_ constants, so the order of these pointers has to match their values.
    int* counters[6] = {&turn.turns, &turn.explore_turns, &turn.travel_turns,
                        &turn.interlevel_turns, &turn.rest_turns, &turn.other_turns};
    *counters[PT_ALL] = 1;
    *counters[kind] = 1;
    turn.times[PT_ALL] = time_taken;
    turn.times[kind] = time_taken;
    global_info += turn;
    current_place_stats() += turn;
}
