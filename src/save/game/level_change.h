// The one road from one level to the next: the level left is written to its file, the next
// is read from its file or built, the player arrives, and the new level is written at once.
#pragma once

#include <functional>
#include <stdexcept>

#include "save/file_writer.h"

// A level change that cannot go on: the next level's file is damaged, or it has no cell to
// arrive on. Nothing of the next level has been written.
struct level_change_failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum level_load_mode : int {
    llm_new_game = 0,      // the first level of a new game
    llm_restore = 1,       // the level a restored game was saved on
    llm_level_change = 2,  // every other entry
};

// Enters the player's current place (branch, depth and level type already name it) by the
// stair feature. old_depth -1: no level is left. True when the level was built now or the
// game is new. A level file that cannot be written ends the program; on a level change a
// file that cannot be read, or a level with no cell to arrive on, throws level_change_failure
// (the level left is already written), elsewhere it ends the program.
// With level_change, the level files written and removed go into that set, which the caller
// commits with the character file; without, they are committed as one set here.
// A level file the game must find (the level a restored game was saved on, or a normal level
// entered before in this game) that is missing, damaged or of another game refuses the
// entry: a throw on a level change, else the end of the program, nothing written either way.
// arrived, when given, runs once the player stands on the next level, past every way the
// change can fail and before the level says anything itself: the texts of the journey go there.
bool load_level(int stair, level_load_mode mode, int old_level_type, signed char old_depth, int old_branch,
                file_set_writer* level_change = nullptr, const std::function<void()>& arrived = {});

// Writes the current level to the file of that place; ends the program when it cannot.
void save_level(int absolute_depth, int level_type, int branch);
// The same level file as one of a set of files that appear together.
void stage_level_save(file_set_writer& files, int absolute_depth, int level_type, int branch);

// Reads only the map chunk of the normal level's file at that place into current_level;
// false, current_level as it was or partly replaced, when the file is missing or damaged.
bool load_level_map(int branch, int absolute_depth);
