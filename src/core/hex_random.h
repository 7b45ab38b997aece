// Random directions and offsets on the hexagonal grid.
#pragma once

#include "core/hex_geometry.h"

// One of the six unit directions, uniformly.
hex_vec random_hex_direction();

// A vector uniform over the hexagon of radius r round the origin; the zero vector when r <= 0.
hex_vec random_hex_offset_within(int r);
