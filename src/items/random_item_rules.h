// What the class rules of random item generation share: the item being made and the values
// derived from the item level.
#pragma once

#include "world/item_record.h"

struct item_generation {
    item_record& item;
    int index;           // its level slot
    int allow_uniques;
    int kind_asked;      // ITEM_ANY when random
    int race;
    int level_asked;     // before lowering; 51 is the Abyss's
    int level;           // L: lowered to 50 unless good
    bool good;
    bool low;            // L below 7
    bool very_low;       // L below 3
    int level_plus_20;
    int art_level;       // 3 L + 100

    bool kind_random() const { return kind_asked == 255; }
};

// The make flag of a race parameter of 1, 2 or 3; 0 for any other value.
unsigned make_of_race(int race);
// Sets the make that the race parameter asks for, if any; true when it asked for one.
bool set_asked_make(item_record& item, int race);

// The level type forbids unrandom artefacts: the Abyss or Pandemonium.
bool unrandom_artefacts_barred();

void make_random_wand(item_generation& gen);
void make_random_food(item_generation& gen);
void make_random_scroll(item_generation& gen);
void make_random_jewellery(item_generation& gen);
void make_random_potion(item_generation& gen);
void make_random_book(item_generation& gen);
void make_random_staff(item_generation& gen);
void make_random_orb(item_generation& gen);
void make_random_misc(item_generation& gen);
void make_random_gold(item_generation& gen);
void make_random_weapon(item_generation& gen);
void make_random_missile(item_generation& gen);
void make_random_armour(item_generation& gen);
