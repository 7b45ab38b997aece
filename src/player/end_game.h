// The end of a game: the files removed, the records written, the last screens, the dump, and
// the program's exit.
#pragma once

#include <ctime>
#include <string>

struct score_entry;

// Every end of a game comes here, once its end is decided. The saved game and its level files
// are removed first; then, outside the debugging mode, the score file, the log file and, for a
// death, the bones. Never returns: ends the program with exit code 0, or with the score file's
// error and code 1.
[[noreturn]] void end_game(const score_entry& entry);

// "morgue-" + the cleaned name, then "-YYYYMMDD-HHMMSS" of the local time when it is known.
std::string morgue_file_name(std::time_t when);
