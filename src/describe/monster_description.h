// The full-screen description of a monster under the look cursor.
#pragma once

#include <string>

class monsters;

// The text the screen shows: the name with its article, a paragraph, the monster's
// description, and the fixed and composed texts of its kind.
std::string monster_description_text(const monsters& monster);

// Clears the screen, shows the text and waits for a key. Describing a mimic reveals it.
void describe_monster_fully(monsters& monster);
