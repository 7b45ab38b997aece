#include "names/ability_names.h"

// TODO: the ability list (species, mutations, equipment, transformation and god powers).
std::vector<std::string> ability_names() { return {}; }
