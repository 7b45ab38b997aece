// A monster's or an item's map glyph added to a formatted text.
#pragma once

class formatted_text;
class monsters;
struct item_record;

// The map glyph in its own colour, then back to the colour that was current.
void add_monster_glyph(formatted_text& text, const monsters& monster);
void add_item_glyph(formatted_text& text, const item_record& item);
