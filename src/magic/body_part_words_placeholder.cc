/*
 * Chooses between two fixed words; the player's form plays no part.
 */
#include "magic/body_part_words.h"

std::string your_hand(bool plural) { return plural ? "hands" : "hand"; }
