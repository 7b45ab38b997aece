// Finding a character class by (part of) its name, for the command line, the options and the score file.
#pragma once

#include <string>

// The text (at most 79 characters) in lower case against each class name but the Quitter's:
// the first class whose name begins with it, else the last whose name contains it; -1 when none.
int class_by_name(const std::string& text);
