// The fixture character made a caster who rarely fails: a keen mind, trained schools, full
// magic and the spells given, each on the next free letter.
#pragma once

#include <initializer_list>

#include <gtest/gtest.h>

#include "magic/spell_letters.h"
#include "names/skill_names.h"
#include "world/player.h"

inline void teach_caster(std::initializer_list<int> spells, std::initializer_list<int> schools) {
    you.intel = you.max_intel = 25;
    you.skills[SKILL_SPELLCASTING] = 20;
    for (const int school : schools)
        you.skills[school] = 20;
    you.magic_points = you.max_magic_points = 60;
    you.hp = you.hp_max = 200;
    for (const int spell : spells)
        ASSERT_TRUE(add_known_spell(spell));
}
