// The one-line identity of a player ghost, composed from the dead character's record.
#pragma once

#include <string>

class monsters;

// "<name> the <skill title>, a<power word> " then, when terse, the species and class
// abbreviations run together, else the species name, " " and the class name. The empty
// text for a monster without a ghost record.
std::string ghost_description(const monsters& monster, bool terse);
