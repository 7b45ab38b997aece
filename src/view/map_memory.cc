// The player's remembered map.
#include "view/map_memory.h"

#include "view/feature_display.h"

unsigned int remembered_glyph(const map_memory_cell& cell) {
    if (cell.object == 0)
        return ' ';
    if (cell.object < NUM_FEATURE_DISPLAY) {
        const feature_display& fd = feature_display_table[cell.object];
        return static_cast<unsigned int>((cell.flags & MAP_SEEN) ? fd.symbol : fd.magic_symbol);
    }
    // TODO: monster indices (above 296) take the glyph of their species; until the species
    // table exists they and the unused indices between show nothing.
    return ' ';
}
