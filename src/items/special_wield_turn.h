// What the fixed artefacts and the lantern of shadows do each turn while they are wielded; the
// talking weapons' words are in noisy_weapon.h.
#pragma once

#include "world/item_record.h"

struct weapon_plusses {
    int plus = 0;
    int plus2 = 0;
};

// The Sword of Power's plusses: hit points / 5 - 4; above 4 the excess is halved, and at
// most 20. Negative below 20 hit points.
int sword_of_power_plus(int hit_points);
// The Staff of Wucad Mu's plusses: intelligence - 3 and intelligence / 2; 22 and 13 above 25.
weapon_plusses wucad_mu_plusses(int intelligence);
// The Staff of Olgreb's plusses: the Poison Magic skill / 3.
int olgreb_plus(int poison_magic_skill);

// The Mace of Variability: uncursed; with chance 2/5 its plus steps by one either way, then
// independently its plus2; both kept to -4..16; a new colour 1 to 15. Draws.
void vary_mace(item_record& mace);

// The turn effect of the special-wield state on the wielded item: curses, plusses, torment,
// the rising dead or a shadow, with their draws. Nothing for the talking weapons' states, the
// Wrath of Trog and the states without an effect.
void special_wield_turn(int state, item_record& wielded);
