#include "records/dump_items.h"
#include "records/dump_places.h"

void dump_inventory(dump_params&) {}
void dump_skills(dump_params&) {}
void dump_spells(dump_params&) {}
bool item_origin_dump_wanted(const item_record&, int) { return false; }
std::string format_dump_description(const std::string& text) { return text; }
std::string spell_school_piece(int, bool) { return {}; }
void dump_kills_by_place(dump_params&) {}
void dump_turns_by_place(dump_params&) {}
