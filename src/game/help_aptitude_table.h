// The text of the help's table of aptitudes, made from the species data; docs/tables.txt
// holds it as the help shows it.
#pragma once

#include <string>

// Every species a new character can be, against the experience factor and every skill, in tables that
// fit 80 columns, each with a key to its column names.
std::string aptitude_table_text();
