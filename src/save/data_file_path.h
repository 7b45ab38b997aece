// Finding the game's data files (scripts, level-design files, help texts) in the data directories.
#pragma once

#include <string>

// True when the path names a regular file that opens for reading; never waits.
bool file_exists(const std::string& path);

// The first of base + prefix + name that exists, for the bases (the data directory, the
// program directory, the current directory) and, within each, the prefixes "dat/",
// "docs/", "../docs/", "../", "./" and none; a candidate that is no regular file is passed
// by. With test_base_path the name as given is tried before all of them. Empty when none
// exists; then croak_on_fail ends the program with "Cannot find data file '%s' anywhere,
// aborting".
std::string datafile_path(const std::string& name, bool croak_on_fail, bool test_base_path = false);
