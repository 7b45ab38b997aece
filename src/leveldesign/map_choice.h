// Choosing a map of the registry by tag, by the place it was written for, or by depth.
#pragma once

#include <string>

#include "core/place.h"

class map_def;

// Each returns an index into map_list, or -1 for no map. One weighted pass over the list, the
// chance of each eligible map its weight; a chosen "dummy" map means no map.
int choose_map_by_tag(const std::string& tag, bool want_minivault, bool check_depth);
// -1 without drawing when the place is not valid.
int choose_map_for_place(const level_id& place, bool want_minivault);
// Maps written for one place, entry maps and "pan", "unrand" and "bazaar" maps take no part.
int choose_map_for_depth(const level_id& place, bool want_minivault);
// The map takes part in choose_map_for_depth at the place (not yet used in this game included).
bool map_eligible_for_depth(const map_def& map, const level_id& place, bool want_minivault);
