// The weapon rules of monster equipment: which weapon each monster type is made with.
#pragma once

#include <initializer_list>

class monsters;
struct item_record;

// The monster's choice, drawn in the rules' order. The template record receives the class
// (ICLASS_NONE for nothing) and kind, and for a directly built weapon its plusses, brand,
// colour and look; level may become 351 for a good weapon.
struct monster_weapon_choice {
    int race = 100;  // the make: 1 elven, 3 orcish, 100 none, 250 random
    bool direct = false;  // the template is the weapon, not an order for make_random_item
};

monster_weapon_choice choose_monster_weapon(const monsters& monster, item_record& weapon, int& level,
                                            bool second);

// The type is one of the listed ones.
bool monster_type_among(int type, std::initializer_list<int> types);
