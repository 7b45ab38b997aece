// The map glyphs of monsters and items as text shows them, and a glyph turned into text.
#pragma once

#include <string>

#include "describe/glyph_colours.h"
#include "names/feature_display.h"
#include "world/monster_species.h"

class monsters;
struct item_record;

// The map symbol of a feature's display record; 0 outside the table.
int feature_symbol(int feature);

// The display index of an item's kind (256 to 273), by its class.
unsigned item_display_index(const item_record& item);

// The monster's display colour with its brand bits in the high byte.
unsigned short monster_glyph_colour(const monsters& monster);

// display_object_glyph for an index of the display records (below NUM_FEATURE_DISPLAY).
void display_feature_glyph(int x, int y, unsigned index, unsigned& glyph, unsigned short* colour, bool magic);
// The glyph of a display index at a storage cell: a monster type's above 280, else the
// display record's symbol, or its magic symbol when asked. A supplied colour keeps its
// brand byte, takes the cell's level colour (features) or the record's colour (stair
// emphasis applied) and is finalised. A notable feature drawn anywhere but (0, 0) is
// reported to the dungeon overview. Inline past the records: monsters fill a crowded view.
inline void display_object_glyph(int x, int y, unsigned index, unsigned& glyph, unsigned short* colour, bool magic) {
    if (index < NUM_FEATURE_DISPLAY) {
        display_feature_glyph(x, y, index, glyph, colour, magic);
        return;
    }
    glyph = index >= DISPLAY_MONSTER_BASE ? monster_type_glyph(static_cast<int>(index) - DISPLAY_MONSTER_BASE) : 0;
    if (colour)
        *colour = finalise_colour(*colour);
}
// The record's symbol and, when set, its colour; the colour finalised. Above 280 only the
// colour is finalised.
void get_feature_glyph(unsigned index, unsigned& glyph, unsigned short& colour);

// The glyph of the monster's type and its display colour.
void get_monster_glyph(const monsters& monster, unsigned& glyph, unsigned short& colour);
// The glyph of the item's display index; the display record's own colour, when it has one,
// replaces the item's colour in the low byte.
void get_item_glyph(const item_record& item, unsigned& glyph, unsigned short& colour);

// The glyph-translation hook's text when one is installed, else the glyph's low byte.
std::string stringize_glyph(unsigned glyph);
