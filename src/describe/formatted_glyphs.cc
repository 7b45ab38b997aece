/*
 * Looks up the symbol and colour of a monster or an item, turns the symbol into text and appends
 * it to the formatted text in that colour.
 */
#include "describe/formatted_glyphs.h"

#include "describe/glyphs.h"
#include "ui/formatted_text.h"

void add_monster_glyph(formatted_text& text, const monsters& monster) {
    unsigned glyph = 0;
    unsigned short colour = 0;
    get_monster_glyph(monster, glyph, colour);
    text.add_glyph(stringize_glyph(glyph), colour);
}

void add_item_glyph(formatted_text& text, const item_record& item) {
    unsigned glyph = 0;
    unsigned short colour = 0;
    get_item_glyph(item, glyph, colour);
    text.add_glyph(stringize_glyph(glyph), colour);
}
