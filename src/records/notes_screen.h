// The notes screen: the diary as a menu, one wrapped note under its turn and place.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The lines of the notes screen, each note wrapped to the room beside its turn and place
// and its further lines under a "| " rule; nothing at all when a prefix leaves no room.
std::optional<std::vector<std::string>> notes_screen_lines(int screen_columns);

// Shows the notes under "Turn   | Place   | Note", then redraws the whole screen; shows
// nothing when the screen is too narrow for a note.
void display_notes();
