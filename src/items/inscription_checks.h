// What an item's inscription asks of the commands: "@" digits that choose it and "!" marks
// that ask before an operation, with the questions they raise.
#pragma once

#include <string>

#include "world/item_record.h"

// The verb of a command key's question ("wield" for 'w'); "choose" for any other key.
std::string operation_verb(int operation_key);
// The first used pack slot whose inscription holds '@', the key or '*', then the digit; -1
// when none.
int find_item_by_digit_inscription(int digit, int operation_key);
// The inscription holds '!' followed by the key or '*'.
bool inscription_warns_for_command(const item_record& item, int operation_key);
// Asks "Really <verb> <item>? " when the inscription warns, then about the item the operation
// would replace; true to go on.
bool confirm_by_inscription(const item_record& item, int operation_key);
// For 'w', 'W' and 'P' (an amulet): asks about the equipped item being replaced when its
// inscription warns; true to go on.
bool confirm_replacing_equipped(const item_record& item, int operation_key);
