// How much strength against dexterity a weapon rewards: the weighting of to-hit and damage.
#pragma once

// What the weighting of the player's weapon is computed from.
struct stat_weighting_inputs {
    int strength = 0;
    int dexterity = 0;
    int body_size = 3;
    // The wielded item's class and kind; class -1 when the weapon hand is empty.
    int weapon_class = -1;
    int weapon_kind = 0;
    bool shield_worn = false;
};

// 1 to 9, higher for strength: the weapon's skill (short blades 2, long blades, polearms and
// staves 3, axes 6, maces 7, else 5), quick blades 1, whips 2, two-handed +2; capped at 8,
// at 9 for the two giant clubs only.
int weapon_kind_str_weight(int item_class, int kind, int body_size);
int weapon_kind_str_weight(int item_class, int kind);

// 4 with nothing wielded; a hand-and-a-half weapon used without a shield weighs 1 more.
int wielded_str_weight(const stat_weighting_inputs& in);
int wielded_str_weight();

int stat_to_hit_base(const stat_weighting_inputs& in);
int stat_to_hit_base();
int stat_to_damage_base(const stat_weighting_inputs& in);
int stat_to_damage_base();

// (str - dex) x (weight - 5) / 10 for a weapon of the kind; kind -1 takes the wielded weapon.
int effective_stat_bonus(const stat_weighting_inputs& in, int kind);
int effective_stat_bonus(int kind = -1);
