// The dump's tables of kills and turns by place: shares of the whole game and averages per level.
#pragma once

#include <string>

#include "records/dump_params.h"
#include "world/place_stats.h"

// Nothing at all when nothing was ever killed.
void dump_kills_by_place(dump_params& params);
void dump_turns_by_place(dump_params& params);

// One row against the whole game's record; an empty name: the place's own short name. The
// kills row is empty for a place without kills. 0/0 shows as " N/A ".
std::string kills_place_row(place_stats stats, const std::string& name);
std::string turns_place_row(place_stats stats, const std::string& name);
