// The notes side file of a saved game.
#pragma once

#include <cstdio>

// Version 1001, the count, then each note; names and descriptions are kept to 1,000 bytes.
// Loading appends the notes of a file of that version, unfiltered; a file of another version
// adds nothing. A count beyond what the rest of the file can hold, a file that ends early or
// an over-long string raise save_format_error and add nothing.
void save_notes(std::FILE* file);
void load_notes(std::FILE* file);
