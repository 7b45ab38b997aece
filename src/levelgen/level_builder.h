// Building a new level into current_level: the tries of the level builder and its last resort.
#pragma once

// Builds the level of the current place, up to 20 tries; true on success. After the last
// failed try it saves the game and ends the program with "Unable to generate level for
// '<place>'!", unless the map statistics flag of game_state is set: then it returns false.
bool builder(int level_number, int level_type);
