// The choice of an attribute to raise at a level gain.
#pragma once

#include "ui/keymap.h"

// "Your experience leads to an increase in your attributes!", "--more--", then the prompt
// until S, I or D (either case) raises strength, intelligence or dexterity by one. Other
// keys, Escape among them, are ignored. Without a console (no input can come) or on a read
// that gives no key it leaves without a choice; a hang-up ends the run in the console host.
// The raised stat, or -1.
int attribute_increase(key_reader reader = nullptr);
