// The macro file "macro.txt": where it is, reading it into the key maps and macros, writing it.
#pragma once

#include <ostream>
#include <string>

#include "ui/keymap.h"

// The macro directory of the options, else the data directory, else none; then "macro.txt".
std::string macro_file_path();

// The start of a game calls this once the character is created or restored.
// Reads the file's "K:", "K<d>:", "M:" and "A:" lines into the maps; a missing file changes nothing.
void load_macro_file();
// The same for a text; lines are trimmed first, unknown lines are skipped.
void load_macro_text(const std::string& text);

// The three-line block of every binding with an action: prefix and trigger, "A:" and the
// action, an empty line.
void write_key_bindings(std::ostream& out, const macromap& map, const std::string& prefix);
// The whole file: the header, the four key maps, then the command macros.
std::string macro_file_text();
// Replaces the file through a temporary one; false (the old file left whole) when it failed.
bool save_macro_file();
