// The choice of an attribute to raise at a level gain.
#pragma once

#include "ui/keymap.h"

// "Your experience leads to an increase in your attributes!", "--more--", then the prompt
// until S, I or D (either case) raises strength, intelligence or dexterity by one. Other
// keys, Escape among them, are ignored; a read that gives no key (input has ended) leaves
// without a choice. The raised stat, or -1.
int attribute_increase(key_reader reader = nullptr);
