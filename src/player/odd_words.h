// Random colour, glow and writing words: the texts of odd happenings, glowing eyes and strange pages.
#pragma once

#include <string>

// One of 25 colour words; one draw.
std::string odd_colour_word();
// An adjective, a blank and a colour word ("pale azure"); two draws.
std::string odd_glow_word();
// Sometimes an adjective, then a colour word and a noun ("spidery ochre runes"); three draws.
std::string odd_writing_word();
