// The special states of what the player wields, which act each turn and are undone when it
// is let go.
#pragma once

#include "world/item_record.h"

enum special_wield_type : int {
    SPECIAL_WIELD_NONE = 0,
    SPECIAL_WIELD_SINGING_SWORD = 1,
    SPECIAL_WIELD_WRATH_OF_TROG = 2,
    SPECIAL_WIELD_SCYTHE_OF_CURSES = 3,
    SPECIAL_WIELD_MACE_OF_VARIABILITY = 4,
    SPECIAL_WIELD_SCEPTRE_OF_TORMENT = 6,
    SPECIAL_WIELD_SWORD_OF_ZONGULDROK = 7,
    SPECIAL_WIELD_SWORD_OF_POWER = 8,
    SPECIAL_WIELD_STAFF_OF_WUCAD_MU = 9,
    SPECIAL_WIELD_STAFF_OF_OLGREB = 10,
    SPECIAL_WIELD_SHADOW = 50,
    SPECIAL_WIELD_NOISES = 51,
};

// The state a fixed artefact weapon gives (a random artefact looked up by its brand
// property); 0 for everything else.
int special_wield_of_weapon(const item_record& item);
