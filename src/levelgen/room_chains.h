// Caves dug in bursts from existing openings, random tunnels, and chains of rooms joined by searched corridors.
#pragma once

#include <vector>

#include "core/hex_geometry.h"
#include "core/hex_region.h"

// Most rooms rooms_and_paths_layout keeps.
constexpr int room_chain_slots = 150;

// Unless skip_stairs, the stone staircases, then cells bursts (0: chosen here) that each open
// three or six cells next to an existing opening.
void dig_caves(bool skip_stairs, int cells, bool wide);

// Straight tunnels between random cells, usually with a few caves; 2.
int tunnel_layout();

// Up to room_count rooms of the shape kind (0 mixed, 1 storage rectangles, 2 hexagons,
// 3 triangles, 4 hexagons or triangles), each kept off the avoided regions where the mask is
// set, joined to the previous room and, in turn, to the exits.
void rooms_and_paths_layout(const std::vector<hex_region>& avoid, std::vector<hex_pos> exits,
                            int room_count, int kind);

// 30 to 89 rooms of kind 2 to 4; 2.
int random_rooms_layout();

// join_the_dots_hex_pathfind from one cell to the other, kept off cells whose mask meets mask.
bool join_cells_by_path(const hex_pos& from, const hex_pos& to, int mask);
