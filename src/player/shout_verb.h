// The word and loudness of the player's shout, which the form changes.
#pragma once

// "roar" in dragon form, "hiss" in spider form, otherwise "yell".
const char* player_shout_verb();
// 18 for a roar, 8 for a hiss, 12 for a yell.
int player_shout_loudness();
