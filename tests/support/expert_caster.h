// A hardy, expert caster for whole-game spell tests: plenty of hit points and magic, high
// intelligence, and Spellcasting with the named schools at their best.
#pragma once

#include <initializer_list>

#include "names/skill_names.h"
#include "world/player.h"

inline void make_expert_caster(std::initializer_list<int> school_skills) {
    you.hp = you.hp_max = 500;
    you.intel = you.max_intel = 30;
    you.skills[SKILL_SPELLCASTING] = 27;
    for (int skill : school_skills)
        you.skills[skill] = 27;
    you.magic_points = you.max_magic_points = 40;
}
