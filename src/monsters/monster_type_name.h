// The names of monster types as texts name them.
#pragma once

#include <string>

// Description kinds of a monster type's name: the item description levels.
enum monster_name_kind : int {
    MONS_NAME_CAP_THE = 0,  // "The "
    MONS_NAME_THE = 1,      // "the "
    MONS_NAME_CAP_A = 2,    // "A " or "An "
    MONS_NAME_A = 3,        // "a " or "an "
    MONS_NAME_PLAIN = 6,    // no article
};

// The record's name with the article of levels 0-3 (none for a unique); "A "/"a " becomes
// "An "/"an " before a vowel. The fallback record's name for a type without a record and the
// empty text for -1.
std::string monster_type_name(int type, int kind);

// The article of levels 0-3 ("" for any other level).
std::string monster_name_article(int level);
// "A "/"a " becomes "An "/"an " when the text has a space second and a vowel third.
void fix_indefinite_article(std::string& text);
