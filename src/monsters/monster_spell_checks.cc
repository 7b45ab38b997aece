#include "monsters/monster_spell_checks.h"

#include "magic/spell_monster_hints.h"
#include "world/monster.h"
#include "monsters/monster_spell_sets.h"
#include "world/monster_type_ids.h"

bool monster_has_smite_spells(const monsters& monster) {
    if (monster.type == MONS_FIEND)
        return true;
    for (int spell : monster.spells)
        if (spell == SPELL_SMITING || spell == SPELL_SYMBOL_OF_TORMENT || spell == SPELL_HELLFIRE_BURST)
            return true;
    return false;
}

bool monster_has_ranged_spell(const monsters& monster) {
    for (int spell : monster.spells)
        if (spell_aimed_at_foe(spell))
            return true;
    return monster_has_smite_spells(monster);
}
