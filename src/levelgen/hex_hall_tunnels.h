// Two whole-level layouts drawn on the hexagonal grid: the pillared hall and the winding tunnels.
#pragma once

#include "core/hex_geometry.h"
#include "names/dungeon_feature.h"

// Most segments one tunnel walks, the two-segment extensions included; past it the try is vetoed.
constexpr int tunnel_segment_limit = 20000;

// A floor hexagon of radius 41 with six single pillars, twelve pillars of radius 2 and three
// staircases at each end; the Abyss gate in the middle on deep Dungeon levels and in
// Pandemonium, on a coin flip or with the demonic gate power. Always false.
bool build_hex_pillar_hall(int level_number);

// Three tunnels from down to up staircases around the three axes, sometimes escape hatches.
void build_hex_tunnels();

// A random walk of segments round around (within radius of it) that digs rock into floor,
// from start_feature to end_feature (0 for none). Ends only on floor; vetoes the try when it
// finds no start or walks tunnel_segment_limit segments.
void dig_winding_tunnel(const hex_pos& around, int radius, int segment_length, int stop_chance,
                        int segments, int turn_chance, dungeon_feature_type start_feature,
                        dungeon_feature_type end_feature);
