// The screens on which some classes choose a weapon, a god, a source of power or a book.
// False (0 for the death knight) means the player went back to the species and class choice.
#pragma once

#include "world/item_record.h"

// Pack slot 0 becomes the chosen weapon.
bool weapon_screen();
// The book's kind becomes first_kind plus the chosen one of count (2 or 3).
bool book_screen(item_record& book, int first_kind, int count);
// The god goes into player::religion.
bool priest_god_screen();
// 1 necromancy, 2 the god Yredelemnul.
int death_knight_screen();
bool chaos_god_screen();
