// What a monster says: whether it may speak, the entry of the "speak" database chosen by its
// name, glyph and body shape, its tokens filled in, printed line by line.
#pragma once

#include <string>

class monsters;

// True when lines went to the message layer (which may still drop them in silence), false
// when the monster said nothing. May draw: the silence test, each entry's variant, the tokens.
bool say_monster_line(monsters& monster);

// Not invisible unless perceived and confused; in the player's silence a type that is not
// silent only one time in three (drawn); never charmed or berserk.
bool monster_may_speak(const monsters& monster);

// The text the search of keys settles on, before its tokens are filled in: "__NONE" when an
// entry keeps the monster quiet, empty when no key gave a text. Draws each entry's variant.
std::string chosen_monster_speech(const monsters& monster);
