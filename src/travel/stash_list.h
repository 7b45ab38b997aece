// The stash list beside the character dump: per level its shops with their stock and its
// stashes with their items, positions and doubts.
#pragma once

#include <string>

#include "world/item_record.h"

// The list written to the file, replacing it; false when it could not be written whole.
bool stash_dump_all(const std::string& path, bool identify);
// The whole list as text.
std::string stash_list_text(bool identify);
// A copy as the list shows it with identification on: every bit known, and its kind (other
// than a weapon's) marked known in the game's table.
void stash_fully_identify(item_record& item);
