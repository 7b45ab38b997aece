// The characters that have a saved game in the save directory, read for the name screen.
#pragma once

#include <string>
#include <vector>

#include "player/player_save_info.h"

// One saved character; an empty name marks none.
using character_summary = player_save_info;

// Every readable saved game of the save directory (the current directory when the setting is
// empty), by experience points, then by name.
std::vector<character_summary> find_saved_characters();
// The default summary when the file cannot be opened, is too short, carries another major
// version or its first chunk cannot be read. The player record `you` is left as it was.
character_summary read_character_summary(const std::string& path);
bool is_saved_game_file(const std::string& file_name);
// The first occurrence of the extension ends the name and does not begin it.
bool has_save_extension(const std::string& file_name, const std::string& extension);
// Every entry but "." and ".."; empty when the directory cannot be opened.
std::vector<std::string> get_dir_files(const std::string& directory);
void character_summary_from_player(character_summary& summary, const player& character);
