// The caster of a whole-game spell test: no monsters or traps about, a sharp mind, hit points
// to spare, full skill in spellcasting and the schools named, and the spells taught in order
// (letters a, b, ...), with no messages yet.
#pragma once

#include <initializer_list>

#include "quiet_level.h"
#include "magic/spell_letters.h"
#include "names/skill_names.h"
#include "ui/message_state.h"
#include "world/player.h"

// False when a spell could not be taught.
inline bool make_seeded_caster(std::initializer_list<int> schools, std::initializer_list<int> spells, int magic) {
    clear_monsters_and_traps();
    you.hp = you.hp_max = 500;
    you.intel = you.max_intel = 30;
    you.skills[SKILL_SPELLCASTING] = 27;
    for (const int school : schools)
        you.skills[school] = 27;
    you.magic_points = you.max_magic_points = magic;
    for (const int spell : spells)
        if (!add_known_spell(spell))
            return false;
    messages.history.clear();
    return true;
}
