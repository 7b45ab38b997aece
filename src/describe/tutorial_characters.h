// The three tutorial characters, starting a tutorial with one of them, and the options a
// tutorial game plays with.
#pragma once

#include <string>

constexpr int num_tutorial_kinds = 3;

// Minotaur, Deep Elf and Centaur for kinds 0 to 2; the Kenku for any other kind.
int tutorial_species(int kind);
// Berserker, Conjurer and Hunter for kinds 0 to 2; the Necromancer for any other kind.
int tutorial_class(int kind);
// The character's line on the choice screen: "(Ranged fighter)" and its siblings.
const char* tutorial_description(int kind);

// The player becomes the kind's species and class with all 48 hints to come, the command
// flags set and the counters at 0; the later creation choices are made at random with a
// hand axe preselected. A kind outside 0 to 2 changes nothing.
void start_tutorial(int kind);

// After the start or a restore: a tutorial game clears messages at once and lists the
// items underfoot; other games keep their options.
void init_tutorial_options();
