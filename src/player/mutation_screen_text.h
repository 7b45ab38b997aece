// The page of the player's innate traits and mutations, shown by 'A' and written to the dump.
#pragma once

#include <string>

class formatted_text;

// The page as colour-tagged markup: the title, the species lines, water walking, the innate
// mutations, the ordinary ones, or "You are rather mundane.".
std::string mutation_screen_markup(bool walks_on_water);
// The same for the player, parsed.
void mutation_screen_text(formatted_text& out);
