// Where interlevel travel is going: a level, maybe a square on it, maybe only the staircase
// into it; and the words for it.
#pragma once

#include <string>
#include <vector>

#include "core/place.h"
#include "travel/travel_cache.h"

struct travel_target {
    level_pos place;             // square (-1, -1): anywhere on the level
    bool entrance_only = false;  // stop on the staircase that leads into the level

    travel_target() = default;
    explicit travel_target(const level_pos& place_, bool entrance = false) : place(place_), entrance_only(entrance) {}
    // A depth below 1 is no destination.
    bool has_destination() const { return place.id.depth >= 1; }
    bool has_square() const { return place.pos.x != -1; }
};

// The current target; kept after travel ends, so that Enter in the prompt repeats it.
extern travel_target level_target;
// The last chosen destination's words, offered as "Enter - %s".
extern std::string last_destination_text;
// The target level's stairs, each with its route length to the target square (-1 none).
extern std::vector<stair_info> target_stair_distances;
void reset_travel_target();

// "D:3", "Temple", with " @ (x,y)" for a square unless skip_square, else " (entrance)" for
// the entrance; empty for a branch without an abbreviation.
std::string describe_travel_target(const travel_target& target, bool skip_branch, bool skip_square);
// Ordinary levels reach ordinary levels; a special level only its own type, and never out of
// a labyrinth or the Abyss.
bool can_travel_to(const level_id& id);
