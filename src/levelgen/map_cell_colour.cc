#include "levelgen/map_cell_colour.h"

#include "world/level_state.h"

void set_map_cell_colour(const coord_def& cell, int colour) {
    if (colour == 0 || cell.x < 0 || cell.y < 0 || cell.x >= hex_array_size || cell.y >= hex_array_size)
        return;
    current_level.colour_grid(cell) = static_cast<unsigned short>(colour);
    // TODO: record, in a grid made on first use, the feature the cell has now with the colour.
}
