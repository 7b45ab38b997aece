// The two prompts of interlevel travel: "Where to?" for the branch, then the depth in it.
#pragma once

#include "travel/travel_target.h"

// Bits of the prompts' flags.
constexpr int TPF_ALLOW_WAYPOINTS = 1;
constexpr int TPF_ALLOW_UPDOWN = 2;
constexpr int TPF_REMEMBER_TARGET = 4;
constexpr int TPF_SHOW_ALL_BRANCHES = 8;

// The codes of prompt_travel_branch besides branch numbers (-1 to -10: waypoints 0 to 9).
constexpr int TRAVEL_PROMPT_CANCEL = -1000;
constexpr int TRAVEL_PROMPT_REPEAT = -101;
constexpr int TRAVEL_PROMPT_STAIRS_UP = -99;
constexpr int TRAVEL_PROMPT_STAIRS_DOWN = -100;

// A branch number or one of the codes above; 0 when no branch is listed.
int prompt_travel_branch(int flags);
// The level of the branch; depth 0 when the player cancels.
travel_target prompt_travel_depth(int branch);
// The chosen target; the default (no destination) when cancelled or a waypoint was chosen,
// whose travel has then begun.
travel_target prompt_travel_destination(int flags);
// Typed text applied to the default target: its number, and "(entrance)" or a leading "0"
// for the entrance.
void apply_typed_depth(const std::string& typed, travel_target& target);
