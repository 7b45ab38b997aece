// The dump's sections of the pack, the skills and the spells, and the reflow of their descriptions.
#pragma once

#include <string>

#include "records/dump_params.h"

struct item_record;

void dump_inventory(dump_params& params);
void dump_skills(dump_params& params);
void dump_spells(dump_params& params);
bool item_origin_dump_wanted(const item_record& item, int value);
std::string format_dump_description(const std::string& text);
std::string spell_school_piece(int school_bit, bool with_slash);
