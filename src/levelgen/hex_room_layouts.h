// A field of walled hexagonal rooms and wall blocks on open floor, and the one-line layout forwarders.
#pragma once

#include <string>

#include "core/hex_region.h"
#include "names/dungeon_feature.h"

// The wall argument that asks for a wall kind chosen at random, level-wide and per room.
constexpr int random_wall_kind = 281;

// Opens the hexagon of radius 49 and draws rooms over it, none overlapping the clear area (the
// default region for none); sometimes a central pool when no area was given. Returns 2.
int hex_rooms_layout(const hex_region& clear_area, int wall);

// The region's rim becomes wall with one to three doors, fewer where doors already lie just
// outside it.
void walled_hex_room(const hex_region& room, int wall);

// The pillared hall, with its result.
bool pillar_hall_layout(int level_number);
// The simulated caves with liquid allowed; 0.
int hex_caves_layout(int level_number);
// A map of map_list with the tag that is no minivault and suits the depth; -1 none.
int choose_tagged_map(const std::string& tag);
