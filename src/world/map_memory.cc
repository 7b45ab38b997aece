// The player's remembered map.
#include "world/map_memory.h"
#include "world/map_memory_cell_reset.h"

#include "world/level_state.h"
#include "core/random.h"
#include "world/monster_species.h"
#include "names/feature_display.h"

namespace {

// Keeps what the player remembers of each cell, held in current_level.map_memory as a display
// index, flag bits and a colour. The range of the index tells features, items and monsters apart,
// and the flags tell how the cell became known. clear_map_memory uses both: should_clear picks the
// cells, then the remembered object is replaced from feature_grid or blanked.
map_memory_cell& at(int x, int y) { return current_level.map_memory[x][y]; }

void set_flag(int x, int y, unsigned short bit, bool on) {
    unsigned short& flags = at(x, y).flags;
    flags = static_cast<unsigned short>(on ? flags | bit : flags & ~bit);
}

bool should_clear(const map_memory_cell& cell, bool clear_items, bool clear_monsters) {
    // An unchanged empty cell passes these tests, since its glyph is ' ' and not 0; 0 is what
    // remembered_glyph gives for an index that is neither a feature nor a monster.
    if ((cell.flags & MAP_CHANGED) || remembered_glyph(cell) == 0 || map_memory_is_item(cell))
        return false;
    if ((cell.flags & MAP_DETECTED_ITEM) && !clear_items)
        return false;
    return !((cell.flags & MAP_DETECTED_MONSTER) && !clear_monsters);
}

}  // namespace

int display_object_kind(unsigned index) {
    if (index >= DISPLAY_MONSTER_BASE)
        return 2;
    // The upper end is exclusive: 256 and 279 give 1, 280 gives 0.
    return index >= 256 && index < 280 ? 1 : 0;
}

unsigned int remembered_glyph(const map_memory_cell& cell) {
    if (cell.object == 0)
        return ' ';
    if (cell.object < NUM_FEATURE_DISPLAY) {
        const feature_display& fd = feature_display_table[cell.object];
        return static_cast<unsigned int>((cell.flags & MAP_SEEN) ? fd.symbol : fd.magic_symbol);
    }
    if (cell.object >= DISPLAY_MONSTER_BASE)
        return monster_type_glyph(cell.object - DISPLAY_MONSTER_BASE);
    return 0;
}

unsigned short map_memory_object(int x, int y) { return at(x, y).object; }

void set_map_memory_object(int x, int y, unsigned short object) { at(x, y).object = object; }

void set_map_memory(int x, int y, unsigned short object, unsigned short colour) {
    at(x, y).object = object;
    at(x, y).colour = colour;
}

unsigned short map_memory_colour(int x, int y) { return at(x, y).colour; }

void mark_map_seen(int x, int y) {
    set_flag(x, y, MAP_CHANGED, false);
    set_flag(x, y, MAP_SEEN, true);
}

void mark_map_magic_mapped(int x, int y) {
    set_flag(x, y, MAP_CHANGED, false);
    set_flag(x, y, MAP_MAGIC_MAPPED, true);
}

// While the bit is set clear_map_memory skips the cell, so the new terrain is not copied into the
// player's memory.
void mark_terrain_changed(const coord_def& cell) { set_flag(cell.x, cell.y, MAP_CHANGED, true); }

bool map_memory_changed(int x, int y) { return at(x, y).flags & MAP_CHANGED; }
bool map_memory_seen(int x, int y) { return at(x, y).flags & MAP_SEEN; }
bool map_memory_detected_monster(int x, int y) { return at(x, y).flags & MAP_DETECTED_MONSTER; }
bool map_memory_detected_item(int x, int y) { return at(x, y).flags & MAP_DETECTED_ITEM; }
void set_map_detected_monster(int x, int y, bool on) { set_flag(x, y, MAP_DETECTED_MONSTER, on); }
void set_map_detected_item(int x, int y, bool on) { set_flag(x, y, MAP_DETECTED_ITEM, on); }

// One flag is enough, so an object with only MAP_MAGIC_MAPPED counts here but not in
// map_memory_seen_and_known.
bool map_memory_known(const map_memory_cell& cell) { return cell.object != 0 && (cell.flags & 0xFF) != 0; }
bool map_memory_known(int x, int y) { return map_memory_known(at(x, y)); }
bool map_memory_known(const coord_def& cell) { return map_memory_known(cell.x, cell.y); }

bool map_memory_seen_and_known(int x, int y) { return at(x, y).object != 0 && (at(x, y).flags & MAP_SEEN); }

bool map_memory_is_item(const map_memory_cell& cell) { return display_object_kind(cell.object) == 1; }
bool map_memory_is_item(int x, int y) { return map_memory_is_item(at(x, y)); }

void forget_map_memory(int x, int y) { reset_map_memory_cell(at(x, y)); }

void fade_map_memory(unsigned char percent) {
    // Cells that are already empty use up a draw too, so the number of draws depends only on the
    // grid size.
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            if (random2(100) < percent)
                forget_map_memory(x, y);
}

void clear_map_memory(bool clear_detected_items, bool clear_detected_monsters) {
    for (int y = 0; y < hex_array_size; ++y)
        for (int x = 0; x < hex_array_size; ++x) {
            map_memory_cell& cell = at(x, y);
            if (!should_clear(cell, clear_detected_items, clear_detected_monsters))
                continue;
            // Must run before the flags are cut: map_memory_known reads them, and a cell with only
            // a detection bit, such as 0x08, would otherwise count as unknown and lose its object.
            // When detected monsters are cleared, a cell with flags 0x0A gets its terrain and
            // keeps 0x02.
            cell.object = map_memory_known(cell) ? static_cast<unsigned short>(current_level.feature_grid[x][y]) : 0;
            cell.flags = static_cast<unsigned short>(cell.flags & ~(MAP_DETECTED_MONSTER | MAP_DETECTED_ITEM));
        }
}
