// The character file ("sav"): the tagged file of type 0 holding the player, the pack, the
// game-wide state and the monsters in transit.
#pragma once

#include <cstdio>
#include <string>

// The file's contents, written to an open stream; a format error throws.
void write_character_tags(std::FILE* file);
// Writes the file through the safe writer. False, with the reason in error, when anything
// failed; the previous file is then untouched.
bool write_character_file(const std::string& path, std::string* error = nullptr);

// Reads the file into the game's state; empty on success, else what was wrong. The state may
// be partly replaced after a failure, which the caller treats as fatal.
std::string read_character_file(const std::string& path);
// The same from an open stream at its start; name is used in the messages.
std::string read_character_stream(std::FILE* file, const std::string& name);
