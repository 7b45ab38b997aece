// The appearance of a Pandemonium lord, drawn from its name so that it never changes.
#pragma once

#include <string>

class monsters;

// "A powerful demon, <name> has a<body>body<feature>.<aura>", rolled on a generator seeded
// from the name; the game's own random sequence is left where it was. Without a ghost
// record the name is empty.
std::string demon_description(const monsters& monster);

// The seed of a name: the sum of its characters as signed bytes times its length.
unsigned demon_name_seed(const std::string& name);
