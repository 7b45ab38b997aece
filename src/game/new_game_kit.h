// A new character's starting kit: the items, skills and god of its class and species.
#pragma once

#include "magic/conjurations_book.h"

// Gives the class's kit, running the weapon, god and book screens where the class chooses;
// false when the player went back from one of them.
bool give_class_kit();

// A slot of -1 takes the first free one; the slot used. An equipment slot other than -1 gets
// the item equipped.
int give_pack_item(int slot, int equip_slot, int item_class, int kind, int quantity, int plus = 0,
                   int plus2 = 0);
// The slot becomes empty and every equipment slot naming it -1.
void remove_pack_item(int slot);
// A brown rod of the kind with full charges.
void make_starting_rod(int slot, int kind);
// The Wanderer's random skills, and the kit that follows them.
void create_wanderer();
// Pack weapons, missiles and armour without a make become dwarven, elven or orcish for the
// species that make them.
void give_racial_make();
