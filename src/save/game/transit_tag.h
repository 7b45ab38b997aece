// Tag 9 of the character file: the monsters following the player to other levels.
#pragma once

#include "save/tag_marshall.h"

// A long count of destination levels, then each level id and its follower list.
void tag_write_monsters_in_transit(tag_cursor& th);
// Clears the transit lists, then reads them with loading_minor_version set to minor.
void tag_read_monsters_in_transit(tag_cursor& th, int minor);
