/*
 * Builds a type's display name by putting an article before the record's name and then turning "a"
 * into "an" where needed, which has to wait for the joined text because it looks at the name's
 * first letter.
 */
#include "monsters/monster_type_name.h"

#include "items/item_name.h"
#include "world/monster_species.h"

std::string monster_name_article(int level) {
    switch (level) {
    case MONS_NAME_CAP_THE: return "The ";
    case MONS_NAME_THE: return "the ";
    case MONS_NAME_CAP_A: return "A ";
    case MONS_NAME_A: return "a ";
    default: return "";
    }
}

void fix_indefinite_article(std::string& text) {
    // The size test comes first to keep text[2] in range; "a orc" becomes "an orc".
    if (text.size() >= 3 && (text[0] == 'a' || text[0] == 'A') && text[1] == ' ' && is_vowel(text[2]))
        text.insert(text.begin() + 1, 'n');
}

std::string monster_type_name(int type, int kind) {
    const monster_type_record* record = monster_record(type);
    if (!record)
        return "";
    std::string name = monster_type_is_unique(type) ? "" : monster_name_article(kind);
    name += record->name;
    fix_indefinite_article(name);
    return name;
}
