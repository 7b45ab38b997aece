// Bones files: a dead character left behind as a ghost for a later game.
#pragma once

#include <string>

// The bones file of the player's current place, shared by every character.
std::string bones_file_name();

// Writes a bones file of the current place with the player's ghost and the level's ghosts,
// unless one exists. Without force nothing is written on the first two levels or for an
// undead player. The file appears only when complete; a failure costs a message.
void save_ghost(bool force = false);

// Reads the bones file of the current place into level_ghosts and puts its ghosts into the
// free slots among the first 190. A used file is deleted, as is one of an older format or
// another minor version; a damaged one stays and places nothing. Never ends the program.
// True when ghosts were read from the file.
bool load_ghost();
