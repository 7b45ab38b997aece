// The player's remembered map: one small record per cell of the level.
#pragma once

// Bits of map_memory_cell::flags.
constexpr unsigned short MAP_MAGIC_MAPPED = 0x01;
constexpr unsigned short MAP_SEEN = 0x02;
constexpr unsigned short MAP_CHANGED = 0x04;
constexpr unsigned short MAP_DETECTED_MONSTER = 0x08;
constexpr unsigned short MAP_DETECTED_ITEM = 0x10;

// TODO: the operations on the remembered map (mark seen, forget, fade, clear, ...).
struct map_memory_cell {
    unsigned short object = 0;  // the remembered display index; 0 nothing
    unsigned short flags = 0;
    unsigned short colour = 0;
};

// ' ' for nothing remembered; a feature never seen shows its magic-mapping symbol.
unsigned int remembered_glyph(const map_memory_cell& cell);
