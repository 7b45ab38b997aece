// Plays a sound file through a player program on the path, without a shell and without waiting.
#pragma once

#include <string>
#include <vector>

// The players tried in order when none is given.
const std::vector<std::string>& default_sound_players();

// Starts the first player that can be found (a bare name is looked up on PATH)
// with the file as its one argument, never taken for an option ("-x" goes as "./-x").
// An empty name, a missing file or no player plays nothing. Returns true when a player
// was started.
bool play_sound_with(const std::string& file, const std::vector<std::string>& players);

bool play_sound(const std::string& file);
