// The score file's place and the listing of its entries on the standard output.
#pragma once

#include <cstdio>
#include <string>

// The score file named on the command line, else "scores" in the save directory.
std::string score_file_path();

// "-" is the standard input; any other path is opened as it stands.
std::FILE* open_record_file(const char* mode, const std::string& path);
// Leaves the standard input open.
void close_record_file(std::FILE* file, const char* mode, const std::string& path);

// The command-line listing: the first count entries (all when count is below 1) in format
// -1 (stored lines), 0 (terse), 1 (normal) or 2 (verbose); "No scores." without a file.
void print_all_scores(int count, int format);
