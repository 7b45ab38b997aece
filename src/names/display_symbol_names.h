// The keywords of the 32 character-set display symbols, as the options name them.
#pragma once

#include <string>

constexpr int NUM_DCHAR_TYPES = 32;

// Symbol 0-31 of the keyword ("wall" ... "cloud"); 32 when unknown.
int symbol_index_by_name(const std::string& keyword);
