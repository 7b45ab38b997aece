// Turn, kill and experience statistics of one place, and their names.
#include "world/place_stats.h"

#include "core/branch.h"

namespace {

// Serves both operators, with sign 1 to add and -1 to subtract, so a new counter needs its line
// only here. The two identities are not compared, which lets records of different places be
// summed. No counter is held at 0: 3 arrivals less 5 leave -2.
void add_counters(place_stats& to, const place_stats& from, int sign) {
    to.arrivals += sign * from.arrivals;
    to.new_levels += sign * from.new_levels;
    to.experience += sign * from.experience;
    to.skill_experience += sign * from.skill_experience;
    for (int i = 0; i < 3; ++i)
        to.kills[i] += sign * from.kills[i];
    to.turns += sign * from.turns;
    to.explore_turns += sign * from.explore_turns;
    to.travel_turns += sign * from.travel_turns;
    to.interlevel_turns += sign * from.interlevel_turns;
    to.rest_turns += sign * from.rest_turns;
    to.other_turns += sign * from.other_turns;
    for (int i = 0; i < 6; ++i)
        to.times[i] += sign * from.times[i];
}

}  // namespace

place_stats& place_stats::operator+=(const place_stats& other) {
    add_counters(*this, other, 1);
    return *this;
}

place_stats& place_stats::operator-=(const place_stats& other) {
    add_counters(*this, other, -1);
    return *this;
}

std::string place_stats_name(const place_stats& stats) {
    // The branch is read only for level type 0, so the whole game (-1) and a default record (-2)
    // give "Bug".
    if (stats.level_type != 0) {
        switch (stats.level_type) {
        case 1: return "Labyrinth";
        case 2: return "Abyss";
        case 3: return "Pandemonium";
        case 4: return "Portal Vault";
        default: return "Bug";
        }
    }
    // The validity test comes first because the branch indexes the table.
    if (!is_valid_branch(stats.branch) || !branches[stats.branch].short_name)
        return "Bug";
    return branches[stats.branch].short_name;
}
