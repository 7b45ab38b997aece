// The abilities of monster kinds that are not spells, and their flavour in every action.
#pragma once

class monsters;
struct bolt;

// The ability of the monster's kind; true when it used the action.
bool monster_type_ability(monsters& monster, bolt& beam);
// Speech, stares, colour changes and submerging; never uses the action.
void monster_special_turn(monsters& monster);
