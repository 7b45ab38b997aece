// Tag 1 of the character file: the player record, field by field.
#pragma once

#include "save/tag_marshall.h"

// Builds the chunk from you.
void tag_write_player(tag_cursor& th);
// Restores you from the chunk. A table count beyond the player's table, or a species, class,
// god, place or equipment index outside its table, raises save_format_error.
void tag_read_player(tag_cursor& th, int minor);

