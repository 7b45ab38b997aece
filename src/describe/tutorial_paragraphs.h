// The tutorial's paragraphs in the describe screens: how to deal with a monster, a dungeon
// feature or an item, and the ability menu's note.
#pragma once

#include <string>
#include <vector>

#include "world/item_record.h"

class monsters;

// The paragraph's markup and the hints that reading it uses up.
struct tutorial_paragraph {
    std::string text;
    std::vector<int> clears;
    // Rows the paragraph needs below the cursor before it is worth starting at all; 0 is
    // the wrapped text's own height.
    int rows_needed = 0;
};

// The markup of each paragraph, empty when the thing has none.
tutorial_paragraph monster_tutorial_paragraph(const monsters& monster);
tutorial_paragraph feature_tutorial_paragraph(int feature);
tutorial_paragraph item_tutorial_paragraph(const item_record& item);

// Each shows its paragraph from column 1 two rows below the cursor, wrapped to the tutorial's
// width, and uses up its hints; nothing is written, and nothing used up, when the screen has
// no room left for the whole paragraph.
void monster_tutorial_text(const monsters& monster);
void feature_tutorial_text(int feature);
void item_tutorial_text(const item_record& item);

// The ability menu's note, already broken into lines.
std::string tutorial_ability_menu_text();

// Pieces the item paragraphs share.
std::string tutorial_target_mode_text(bool for_spells);
std::string tutorial_throw_text(const item_record& item);
std::string tutorial_ability_text();
