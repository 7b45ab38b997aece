// The species and class screens of a new character, and the choice that runs them.
#pragma once

// False when the choice is complete without the class screen (a random or tutorial
// character), true when the class screen follows.
bool species_screen();
// True when species and class are both chosen; false to go back to the species screen.
bool class_screen();
// The options' random pick, the options' letters, or the screens until both are chosen.
// Incompatible letters in the options end the program with code 1.
void choose_species_and_class();
