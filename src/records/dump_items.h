// The dump's sections of what the character carries and knows: the pack, the skills and the
// spells, and the reflow of a description into the dump's indented lines.
#pragma once

#include <string>

#include "records/dump_params.h"
#include "world/item_record.h"

void dump_inventory(dump_params& params);
void dump_skills(dump_params& params);
void dump_spells(dump_params& params);

// Whether the pack line shows where the item came from, by the dump_item_origins bits and the
// price threshold; value -1: worked out here from the item as the player knows it.
bool item_origin_dump_wanted(const item_record& item, int value);

// A description ("$" ends a line) laid out in lines of at most 78 columns, each indented by
// three spaces; ends with "\n".
std::string format_dump_description(const std::string& text);
// The item's known specials as the dump lays them out: its description without the name.
std::string dump_item_description(const item_record& item);

// The school's short name, after a "/" when with_slash.
std::string spell_school_piece(int school_bit, bool with_slash);
