// The notes side file of a saved game.
#pragma once

#include <cstdio>

// Version 1001, the count, then each note; names and descriptions are kept to 1,000 bytes.
// Loading appends the notes of a file of that version, unfiltered; a file of another version
// adds nothing. Errors of the stream primitives pass to the caller.
void save_notes(std::FILE* file);
void load_notes(std::FILE* file);
