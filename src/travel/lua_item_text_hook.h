// Asking a user Lua hook for a text about an item, as the stash search and the pickup rules do.
#pragma once

#include <string>

#include "world/item_record.h"

// The text the hook returns for the item; empty when the hook is missing or fails, and a
// failure with an error text is reported as "Lua error: %s" on the warning channel.
std::string lua_item_text_hook(const char* hook, const item_record& item, bool set_current_item);
