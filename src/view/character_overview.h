// The full-screen character overview ("%"): identity and time, vital numbers, resistances
// and equipment, and the status summary.
#pragma once

#include <string>
#include <vector>

#include "ui/formatted_text.h"

class player;
struct character_properties;
struct sheet_equipment;

// Why an empty equipment slot holds nothing, as the overview tells it.
enum class slot_state : int { open, unavailable, currently_unavailable, restricted };

// What the overview's pieces need besides the player record.
struct overview_facts {
    std::string title;  // the title of the best skill
    std::string species;  // the species name for the current level
    std::string species_abbreviation;
    std::string class_abbreviation;
    slot_state slots[10] = {};
    int width = 80;
    long points = -1;  // the final score, shown in the header when not -1
};

// The header line, shortened for the console width: abbreviations first, then no title.
std::string character_overview_header(const player& p, const overview_facts& facts, long seconds_played);
// The four columns of hit points, stats, defences and experience.
std::vector<formatted_text> character_overview_vitals(const player& p, const character_properties& props);
// The three columns of resistances, protections and equipment.
std::vector<formatted_text> character_overview_properties(const player& p, const character_properties& props,
                                                          const sheet_equipment (&items)[10],
                                                          const overview_facts& facts);

// The overview's lines as plain text, each ended by "\n", as the character dump writes them;
// full_id counts unidentified items' properties, points -1 shows none.
std::string character_overview_text(bool full_id, long points);

// Shows the overview until the player leaves it with Esc, then redraws the whole screen.
void show_character_overview();
