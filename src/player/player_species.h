// Species rules asked of the player: experience thresholds, what the body can wear, small tests.
#pragma once

// experience_for_level for the player's species.
int experience_for_level(int k);

// Equipment slot 0-9; special means the item is made for unusual bodies.
bool species_can_wear_slot(int slot, bool special);

bool has_sense_of_smell();
bool player_is_ogre_or_troll();
// A normal level of Dis, Gehenna, Cocytus, Tartarus or the two unused rows after them.
bool player_in_hell_subbranch();
bool not_labyrinth_or_abyss();
