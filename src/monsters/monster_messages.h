// Messages about a monster: its name followed by the text, when the player sees it.
#pragma once

#include <string_view>

class monsters;

// Prints the monster's name at the description level and the text on the channel; false,
// printing nothing, when the player cannot see the monster (on the monster_spell channel:
// when it is out of the player's view, so an invisible caster is still announced). Nothing is
// built for a message the player does not get.
bool monster_text_message(const monsters& monster, std::string_view text, int channel = 0,
                          int param = 0, int description_level = 0);
// "You hear a slurping noise." (" distant" when the monster is out of the player's view) on the
// sound channel, unless the player or the monster stands in silence.
void monster_slurping_noise(const monsters& monster);
