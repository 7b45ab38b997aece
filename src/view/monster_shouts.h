// Monsters shouting when they notice the player: the text from the shout database and the
// noise it makes.
#pragma once

#include <string>

class monsters;

// The database key of a shout kind's default text: "__SHOUT" for 1 to "__HISS" for 13,
// "__BUGGY" for 19 and 20, empty for the silent kind and the kinds without one.
std::string default_shout_key(int kind);

// Unless forced, only once the player's turn is over, when random2 (30) is at least the
// player's stealth skill, and never for a friend. A silent monster shouts only where the
// player sees it, any other never in the silence. Prints the shout and makes its noise.
void monster_shouts(monsters& monster, bool forced);

// The shout itself for a shout kind, without the chances: the text and the noise.
void monster_shout_text(monsters& monster, int kind, bool seen);
