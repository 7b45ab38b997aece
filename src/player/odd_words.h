// Random words for odd sights: colours and glows.
#pragma once

#include <string>

// One of 25 colour words ("red" .. "chartreuse"), each 1 in 25; draws once.
std::string odd_colour_word();
// An adjective of 8 ("brilliant" .. "faint"), a blank and a colour word; draws twice.
std::string odd_glow_word();
