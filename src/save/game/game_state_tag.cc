/*
 * Stores and restores the game-wide tables as one plain sequence. Only counts separate the parts,
 * so the reader must take them in exactly the writer's order. Stored counts are checked before
 * they drive a loop, and errors surface as save_format_error. The place records share one counter
 * table between writer and reader, which keeps their field order the same.
 */
#include "save/game/game_state_tag.h"

#include "core/branch.h"
#include "world/player.h"
#include "save/level_files.h"
#include "travel/dungeon_overview.h"

namespace {

constexpr int max_place_stats_records = NUM_BRANCH_STATS + NUM_SPECIAL_LEVEL_STATS;
// Fifteen longs and six floats of four bytes each give 84 bytes a record.
constexpr int place_stats_bytes = 15 * 4 + 6 * 4;

// The counters after the identity, in their stored order.
int* place_counters(place_stats& s, int i) {
    // Writing and reading both go through this list, so changing its order changes the file
    // format. The pointers lead into s and are valid only while s exists.
    int* const counters[] = {&s.arrivals,   &s.new_levels,    &s.experience,     &s.skill_experience,
                             &s.kills[0],   &s.kills[1],      &s.kills[2],       &s.turns,
                             &s.explore_turns, &s.travel_turns, &s.interlevel_turns, &s.rest_turns,
                             &s.other_turns};
    return counters[i];
}
// Must match the number of entries in the list above; with level type and branch it makes up the
// 15 longs.
constexpr int num_place_counters = 13;

void write_uniques_and_branches(tag_cursor& th) {
    marshall_short(th, NUM_MONSTER_TYPES);
    for (int i = 0; i < NUM_MONSTER_TYPES; ++i)
        marshall_byte(th, you.unique_creatures[i] ? 1 : 0);
    marshall_byte(th, NUM_BRANCHES);
    for (int i = 0; i < NUM_BRANCHES; ++i)
        marshall_long(th, branches[i].start_depth);
    marshall_short(th, MAX_LEVEL_DEPTH);
    for (int depth = 0; depth < MAX_LEVEL_DEPTH; ++depth)
        for (int branch = 0; branch < NUM_BRANCHES; ++branch)
            marshall_bool(th, levels_seen[depth][branch]);
}

void read_uniques_and_branches(tag_cursor& th) {
    // Cleared first, so types beyond a shorter stored list end up as not placed.
    you.unique_creatures.init(false);
    const int uniques = checked_count(th, unmarshall_short(th), 1, "unique monster flags");
    for (int i = 0; i < uniques; ++i) {
        const bool placed = unmarshall_byte(th) != 0;
        // Flags of types beyond the table are read and dropped.
        if (i < NUM_MONSTER_TYPES)
            you.unique_creatures[i] = placed;
    }
    // This count also sets the row length of the levels seen below, which store no branch count of
    // their own.
    const int branch_count = checked_table_count(unmarshall_byte(th), NUM_BRANCHES, "branch entry depths");
    // A depth of -1 is accepted as well as the real depths.
    for (int i = 0; i < branch_count; ++i)
        branches[i].start_depth = checked_index(unmarshall_long(th), -1, MAX_LEVEL_DEPTH, "branch entry depth");
    const int depths = checked_table_count(unmarshall_short(th), MAX_LEVEL_DEPTH, "depths of levels seen");
    for (int depth = 0; depth < depths; ++depth)
        for (int branch = 0; branch < branch_count; ++branch)
            levels_seen[depth][branch] = unmarshall_bool(th);
}

void write_place_stats(tag_cursor& th) {
    // The global record goes ahead of the count and is not included in it.
    marshall_place_stats(th, you.global_info);
    const std::vector<place_stats> all = you.place_stats_list(false, false);
    marshall_short(th, static_cast<int>(all.size()));
    for (const place_stats& stats : all)
        marshall_place_stats(th, stats);
}

void read_place_stats(tag_cursor& th) {
    you.store_place_stats(unmarshall_place_stats(th));
    // The count has to pass two checks: against the largest possible number of places, then
    // against the record size, where 10 records need 840 bytes.
    const int records = checked_table_count(unmarshall_short(th), max_place_stats_records, "place records");
    checked_count(th, records, place_stats_bytes, "place records");
    // The same call takes the global record and the others, so the level type and branch inside a
    // record decide where it is stored.
    for (int i = 0; i < records; ++i)
        you.store_place_stats(unmarshall_place_stats(th));
}

}  // namespace

void marshall_place_stats(tag_cursor& th, const place_stats& stats) {
    // The counter table hands out writable pointers, so a const record is copied before use.
    place_stats copy = stats;
    marshall_long(th, copy.level_type);
    marshall_long(th, copy.branch);
    for (int i = 0; i < num_place_counters; ++i)
        marshall_long(th, *place_counters(copy, i));
    for (double time : copy.times)
        marshall_float(th, time);
}

place_stats unmarshall_place_stats(tag_cursor& th) {
    place_stats stats;
    stats.level_type = unmarshall_long(th);
    stats.branch = unmarshall_long(th);
    for (int i = 0; i < num_place_counters; ++i)
        *place_counters(stats, i) = unmarshall_long(th);
    for (double& time : stats.times)
        time = unmarshall_float(th);
    return stats;
}

void tag_write_game_state(tag_cursor& th) {
    write_uniques_and_branches(th);
    marshall_dungeon_overview(th);
    write_place_stats(th);
    marshall_string_set(th, you.uniq_map_tags);
    marshall_string_set(th, you.uniq_map_names);
}

void tag_read_game_state(tag_cursor& th) {
    read_uniques_and_branches(th);
    // The overview reports trouble as text; throwing it here stops the load in the same way as a
    // bad count does.
    const std::string overview_error = unmarshall_dungeon_overview(th);
    if (!overview_error.empty())
        throw save_format_error(overview_error);
    read_place_stats(th);
    unmarshall_string_set(th, you.uniq_map_tags);
    unmarshall_string_set(th, you.uniq_map_names);
}
