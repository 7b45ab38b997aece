// The end of a game: the files removed, the last screens, the dump, and the program's exit.
#pragma once

#include <ctime>
#include <string>

struct score_entry;

// Never returns: ends the program with exit code 0.
[[noreturn]] void end_game(const score_entry& entry);

// "morgue-" + the cleaned name, then "-YYYYMMDD-HHMMSS" of the local time when it is known.
std::string morgue_file_name(std::time_t when);
