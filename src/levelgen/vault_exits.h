// How a placed map meets the rest of the level: diagonal pinches opened, exits chosen, joined and dug.
#pragma once

#include <vector>

#include "core/hex_geometry.h"
#include "core/hex_region.h"

struct vault_placement;

// Opens one of the two closed cells between open cells that touch only diagonally, for a map
// turned on the hexagonal grid; a map on storage rows is left alone.
void fix_vault_pinches(const hex_region& region);

// Inside the margin-2 bounds and not solid, or a door.
bool is_passable(const hex_pos& p);
// Some neighbour of the local cell lies outside the map's lines or is blank: the eight square
// neighbours on storage rows, the six hexagonal ones for a turned map.
bool on_map_edge(const vault_placement& placement, const coord_def& local);

// Adds random passable cells of the map's rim: all of them when fewer than 6, else k / 8 + 1,
// at most 10.
void choose_vault_exits(const vault_placement& placement, std::vector<coord_def>& exits);
// The first neighbour (from a random corner) off the map or blank; a random direction when none.
hex_vec exit_direction(const vault_placement& placement, const coord_def& exit);
// For each exit the cell one step out of the map.
std::vector<coord_def> exit_outside_cells(const vault_placement& placement, const std::vector<coord_def>& exits);
// Joins the cell outside each of the placement's exits to a random floor cell off the maps.
void link_exits_to_floor(const vault_placement& placement);
// From each exit outward through rock for up to 112 steps, until open ground is met.
void dig_from_exits(const vault_placement& placement, const std::vector<coord_def>& exits);
