// The player's remembered map: one small record per cell of the level, and the operations
// on the current level's map. Cells are storage cells of the 112 by 112 grid; callers pass
// cells inside it.
#pragma once

#include "core/hex_geometry.h"

// Bits of map_memory_cell::flags.
constexpr unsigned short MAP_MAGIC_MAPPED = 0x01;
constexpr unsigned short MAP_SEEN = 0x02;
constexpr unsigned short MAP_CHANGED = 0x04;
constexpr unsigned short MAP_DETECTED_MONSTER = 0x08;
constexpr unsigned short MAP_DETECTED_ITEM = 0x10;

struct map_memory_cell {
    unsigned short object = 0;  // the remembered display index; 0 nothing
    unsigned short flags = 0;
    unsigned short colour = 0;
};

// 2 a monster (above 296), 1 an item (256 to 279), else 0.
int display_object_kind(unsigned index);

// ' ' for nothing remembered; a feature never seen shows its magic-mapping symbol; a
// monster its type's glyph.
unsigned int remembered_glyph(const map_memory_cell& cell);

unsigned short map_memory_object(int x, int y);
void set_map_memory_object(int x, int y, unsigned short object);
void set_map_memory(int x, int y, unsigned short object, unsigned short colour);
unsigned short map_memory_colour(int x, int y);

// Both clear the changed bit.
void mark_map_seen(int x, int y);
// A cell seen showing object in colour: remembered so, marked seen, the changed and
// detected bits cleared. Inline on the record: the view remembers every cell it shows.
inline void remember_seen_cell(map_memory_cell& cell, unsigned short object, unsigned short colour) {
    cell.object = object;
    cell.colour = colour;
    cell.flags = static_cast<unsigned short>((cell.flags & ~(MAP_CHANGED | MAP_DETECTED_MONSTER | MAP_DETECTED_ITEM)) |
                                             MAP_SEEN);
}
void mark_map_magic_mapped(int x, int y);
void mark_terrain_changed(const coord_def& cell);

bool map_memory_changed(int x, int y);
bool map_memory_seen(int x, int y);
bool map_memory_detected_monster(int x, int y);
bool map_memory_detected_item(int x, int y);
void set_map_detected_monster(int x, int y, bool on);
void set_map_detected_item(int x, int y, bool on);
// Something is remembered and the low byte of the flags is set.
bool map_memory_known(const map_memory_cell& cell);
bool map_memory_known(int x, int y);
bool map_memory_known(const coord_def& cell);
// Something is remembered and the cell was seen.
bool map_memory_seen_and_known(int x, int y);
bool map_memory_is_item(const map_memory_cell& cell);
bool map_memory_is_item(int x, int y);
void forget_map_memory(int x, int y);

// Forgets each cell of the grid when random2 (100) is below percent: one draw per cell,
// columns outer.
void fade_map_memory(unsigned char percent);
// Replaces remembered monsters and clouds by the terrain (known cells) or nothing; keeps
// changed cells, remembered items and, unless asked, detected items and monsters.
void clear_map_memory(bool clear_detected_items, bool clear_detected_monsters);
