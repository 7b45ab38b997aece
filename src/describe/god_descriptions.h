// What each god stands for, what it grants and what it asks: the text under its name on the
// religion screen.
#pragma once

#include <array>

#include "names/god_names.h"

// Per god 0 to 14; god 0 has the empty text.
extern const std::array<const char*, NUM_GODS> god_description_texts;

// The god's text; the empty text for any number outside the table.
const char* god_description(int god);
