// Tag 2 of the character file: the pack, the item appearances and identification, and the
// artefact and book records of this game.
#pragma once

#include "save/tag_marshall.h"

void tag_write_player_items(tag_cursor& th);
// A count beyond its table, or a class or quiver slot outside its range, raises
// save_format_error.
void tag_read_player_items(tag_cursor& th, int minor);
