// Whether the terminal type that TERM names can show the game: it must be described in the
// terminal database and able to move the cursor. Reads the database only, so it needs no
// terminal.
#pragma once

#include <string>

// Why a terminal of this type cannot show the game, as one sentence for the start-up
// failure; empty when it can. A null or empty name is an unset TERM.
std::string terminal_type_refusal(const char* term);
