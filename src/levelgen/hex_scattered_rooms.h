// Scattered hexagonal rooms with doors, each opening onto passages already dug.
#pragma once

#include "core/hex_geometry.h"
#include "core/hex_region.h"
#include "names/dungeon_feature.h"

// Rooms, then one to three closets, within 49 of the centre.
void build_hex_rooms();

// Carves the room when its rim has 1 to max_openings openings, no fewer than the ring just
// outside it, and it holds no builder_special_wall; doors some narrow crossings of the ring
// (random2(10) < door_chance each). False, changing nothing, when refused.
bool try_place_hex_room(const hex_region& room, int max_openings, int door_chance);

// A closed door, or an open feature numbered up to 98 (not stairs beyond, nor altars).
bool counts_as_opening(const hex_pos& cell);

// False for feature 0; whether some cell of the region holds the feature.
bool region_has_feature(const hex_region& region, dungeon_feature_type feature);
