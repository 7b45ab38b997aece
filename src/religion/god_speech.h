// A god's words in the message window, coloured as that god.
#pragma once

#include <string>

// On the god channel with the god as the message's parameter.
void god_message(int god, const std::string& text);
// The god's plain name followed directly by the text (at most 199 characters); god 0
// means the player's god.
void god_speaks(const std::string& text, int god = 0);
