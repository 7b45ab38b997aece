// The score file of the best 100 games and the log file of every game, one entry per line.
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "records/score_entry.h"

constexpr int score_list_size = 100;

// The slots the score file is read into, best first; all empty at start.
extern std::array<std::optional<score_entry>, score_list_size> score_list;
// Where this run last inserted an entry into the score file (from 0); -1 none.
extern int last_inserted_rank;
// Every slot empty and no entry inserted.
void reset_score_records();

// The score file named on the command line, else "scores" in the save directory.
std::string score_file_path();
// "logfile" in the save directory.
std::string log_file_path();

// "-" is the standard input; any other path is opened as it stands.
std::FILE* open_record_file(const char* mode, const std::string& path);
// Leaves the standard input open.
void close_record_file(std::FILE* file, const char* mode, const std::string& path);

// False without a file or at its end. Otherwise the entry is reset and rebuilt from the next
// line without its end (its first 1,299 characters; the rest of a longer line is passed over,
// never read as a line of its own).
bool read_score_line(std::FILE* file, score_entry& entry);
// Slot i of the score list gets a fresh entry read from the file; the slot is empty again
// and false is returned at the file's end.
bool read_score_slot(std::FILE* file, int i);

// Inserts the entry in rank (above equal scores) and rewrites the file of at most 100 lines,
// holding the lock beside it from the read to the rename. A file that cannot be read or
// written ends the program with code 1; a full file of higher scores stays untouched.
void hiscores_new_entry(const score_entry& entry);
// Appends the entry's line to the log file under its lock; false (with a message on the error
// stream) when it could not.
bool logfile_new_entry(const score_entry& entry);
