// The player's abilities: their letters and the ability command.
#pragma once

#include <string>
#include <vector>

int find_ability_slot(int ability);
void set_ability_letter(int ability, int letter);
void refresh_god_ability_slots();
bool use_ability_command();
std::string describe_abilities_for_dump();
std::vector<std::string> ability_names_for_lua();
