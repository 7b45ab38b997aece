// The four chunks of a level file: the map, the traps and items, the monsters and the
// monsters' attitudes of the current level.
#pragma once

#include "save/tag_marshall.h"

// Tag 4: the player's elapsed time, the grids, the map memory, clouds, shops and markers.
void tag_write_level_map(tag_cursor& th);
// The time goes to the level's last visit time; the monster grid is emptied. A size above
// the level's tables raises save_format_error.
void tag_read_level_map(tag_cursor& th, int minor);

// Tag 5: the 100 traps, then the 500 item records.
void tag_write_level_items(tag_cursor& th);
void tag_read_level_items(tag_cursor& th, int minor);

// Tag 6: the Pandemonium monster set, then the 200 monster slots.
void tag_write_level_monsters(tag_cursor& th);
// Each live monster enters the monster grid at its cell; a cell off the grid raises
// save_format_error.
void tag_read_level_monsters(tag_cursor& th, int minor);

// Tag 8: per monster slot its attitude and foe.
void tag_write_monster_attitudes(tag_cursor& th);
void tag_read_monster_attitudes(tag_cursor& th);
