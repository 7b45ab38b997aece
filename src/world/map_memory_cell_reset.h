// Forgetting one remembered cell, as fading map memory and forgetting a cell do.
#pragma once

#include "world/map_memory.h"

// All three fields 0.
inline void reset_map_memory_cell(map_memory_cell& cell) { cell.object = cell.flags = cell.colour = 0; }
