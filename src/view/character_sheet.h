// The three-column character sheet of the character dump's stats section.
#pragma once

#include <string>
#include <vector>

#include "ui/formatted_text.h"

class player;
struct character_properties;

// What the sheet shows of an equipment slot: an item's plain name and colour, or nothing.
struct sheet_equipment {
    bool worn = false;
    std::string name;
    int colour = 7;
};

// The lines of the sheet; points below 0 shows no points.
std::vector<formatted_text> character_sheet_lines(const player& p, const character_properties& props,
                                                  const std::string& title, const sheet_equipment (&items)[10],
                                                  long points);
// The same for the player, the properties counted with or without unidentified ones.
std::vector<formatted_text> character_sheet_lines(bool count_unidentified, long points);

// The worn items of the player's ten slots, named at the plain level.
void current_sheet_equipment(sheet_equipment (&items)[10]);
