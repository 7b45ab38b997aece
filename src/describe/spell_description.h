// The full-screen description of a spell.
#pragma once

#include <string>

// The spell's title, a paragraph, and its description, or a warning when it has none.
std::string spell_description_text(int spell);
// The same for the spell of that title.
std::string spell_description_text(const std::string& title);

// Clears the screen, shows the text and waits for a key.
void describe_spell(int spell);
