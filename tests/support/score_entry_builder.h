// Score entries of finished games for the tests of the records: a human fighter slain on D:3.
#pragma once

#include "player/death_type.h"
#include "names/species.h"
#include "records/score_entry.h"
#include "names/god_names.h"

inline score_entry slain_fighter(int score = 1234) {
    score_entry e;
    e.version = "0.3-3";
    e.score = score;
    e.character_name = "Boris";
    e.species = SPECIES_HUMAN;
    e.character_class = CLASS_FIGHTER;
    e.experience_level = 5;
    e.death_kind = KILLED_BY_MONSTER;
    e.killer_text = "an orc";
    e.depth = 3;
    e.end_hp = -3;
    e.end_max_hp = 30;
    e.end_unrotted_max_hp = 30;
    e.last_damage = 8;
    e.strength = 15;
    e.intelligence = 8;
    e.dexterity = 11;
    e.god = GOD_NONE;
    e.turns = 4321;
    e.play_seconds = 600;
    return e;
}
