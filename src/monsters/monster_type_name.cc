#include "monsters/monster_type_name.h"

#include "core/english.h"
#include "monsters/monster_species.h"

std::string monster_type_name(int type, int kind) {
    const monster_type_record* record = monster_record(type);
    if (!record)
        return "";
    const std::string name = record->name;
    // TODO: no article for uniques, and the remaining description kinds.
    if (kind == MONS_NAME_A)
        return add_indefinite_article(name);
    return name;
}
