// The mutation screen ('A'): the player's innate traits and mutations on a page of their own.
#pragma once

#include "ui/keymap.h"

// Clears the screen, shows the page from the top left and waits for one key (a 0 read twice).
void show_mutations(key_reader reader = nullptr);
