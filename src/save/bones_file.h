// Bones files: a dead character left behind as a ghost for a later game.
#pragma once

// Writes a bones file of the current level with a ghost of the player.
void save_ghost(bool force = false);
