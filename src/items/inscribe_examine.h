// The two commands that look at one pack item without using it: inscribing and examining.
#pragma once

#include <string>

// "Inscribe which item? ", then the new text (trailing blanks removed; empty clears). No time.
void inscribe_command();
// "Examine which item?", then its description with the offer to inscribe it. No time.
void examine_command();
// The inscription as typed: trailing white space removed.
std::string inscription_from_input(const char* typed);
