/*
 * Inert definitions: slot lookup reports none, the command reports nothing done, and the lists
 * stay empty.
 */
#include "religion/ability_use.h"

int find_ability_slot(int) { return -1; }
void set_ability_letter(int, int) {}
void refresh_god_ability_slots() {}
bool use_ability_command() { return false; }
std::string describe_abilities_for_dump() { return ""; }
std::vector<std::string> ability_names_for_lua() { return {}; }
