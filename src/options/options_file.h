// Finding and reading the options file: option lines, one-line Lua, Lua blocks and conditional
// blocks, with the option lines after the first Lua part deferred into Lua calls.
#pragma once

#include <cstdio>
#include <string>

#include "options/line_input.h"
#include "options/option_values.h"

// The result of find_and_read_options_file when no candidate opens.
extern const char* const options_file_not_found;

// Resets current_options, then reads the first candidate that is a regular file and opens:
// the rc file of the start-up environment, "init.txt" in its data directory, "init.txt",
// ".quarnrc", "_quarnrc". Returns the candidate's name as formed, or options_file_not_found.
std::string find_and_read_options_file(bool runscript);

// Read into current_options. The file's name, when given, names it in complaints.
void read_options(std::FILE* file, bool runscript, const std::string& file_name = {});
void read_options(const std::string& text, bool runscript);

// Every line of the input into the record; Lua runs only when runscript is true.
void read_option_lines(option_values& options, InitLineInput& input, bool runscript);

// The Lua call that applies a run of deferred option lines: quarn.setopt with the lines in a
// long string whose brackets no text of the lines can close.
std::string setopt_call(const std::string& lines);
