// The names of monster types as texts name them.
#pragma once

#include <string>

// Description kinds of a monster type's name.
enum monster_name_kind : int {
    MONS_NAME_A = 3,      // "a " or "an " in front
    MONS_NAME_PLAIN = 6,  // no article
};

// The type's name in the kind; the fallback record's name for a type without a record and
// the empty text for -1.
std::string monster_type_name(int type, int kind);
