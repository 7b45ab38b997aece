// Food and corpses rotting in the player's pack, and the smell when something starts to.
#pragma once

// Corpses, skeletons and meat chunks age by elapsed / 20: spent chunks vanish ("Your
// equipment suddenly weighs less."), a spent corpse leaves its skeleton or vanishes when its
// monster has none. True when a timer fell below 100 from 100 or more. Draws nothing.
bool rot_pack_food(double elapsed);

// What a species smells for a roll of 0 to 7; null for Mummies and Trolls, who say nothing.
const char* rotting_smell(int species, int roll);
// The smell of something starting to rot, by species (Mummies and Trolls say nothing), then
// the tutorial's hint. One draw.
void rotting_food_smell();
