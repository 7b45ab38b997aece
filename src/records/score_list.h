// The score listings: the window around the newest entry at the end of a game, and the
// command-line listing of the score file.
#pragma once

#include <string>

#include "records/score_entry.h"

// Prints "%3d." with position + 1, then the entry's text and a newline: format 0 the one-line
// text cut to 80 characters, 2 the verbose text, any other the normal text.
void print_score_entry(const score_entry& entry, int position, int format,
                       void (*print)(const std::string& text));

// Reads the score file into the score list and prints count entries on the console, from
// ten above the last inserted one (held inside the list), that one in yellow. Nothing
// without a file or for a count below 1.
void print_scores_around_newest(int count, int format);

// The command-line listing: the first count entries (all when count is below 1) in format
// -1 (the lines regenerated), 0 (one line), 1 (normal) or 2 (verbose); "No scores." without
// a file.
void print_all_scores(int count, int format);
