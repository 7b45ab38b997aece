// Random colour and glow words for strange lights: the texts of odd happenings and glowing eyes.
#pragma once

#include <string>

// One of 25 colour words; one draw.
std::string odd_colour_word();
// An adjective, a blank and a colour word ("pale azure"); two draws.
std::string odd_glow_word();
