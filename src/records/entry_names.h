// The names an entry's numbers stand for in its line and texts; empty outside the tables.
#pragma once

#include <string>

// Two letters each; empty for a number outside the tables.
std::string entry_species_abbreviation(int species);
std::string entry_class_abbreviation(int cls);
// "D", "Lab", "Abyss", "Pan", "Port"; empty for any other number.
std::string level_type_key(int type);
int level_type_from_key(const std::string& key);
// The branch table's abbreviation; empty outside 0..22 and for rows without one.
std::string branch_key(int branch);
// "mon" .. "beogh_smiting"; empty for any other kind.
std::string death_kind_key(int kind);
// The kind whose key equals the text; 34 (no kind) otherwise.
int death_kind_from_key(const std::string& key);
// The god's short name for gods 1 to 14; empty otherwise.
std::string entry_god_name(int god);
