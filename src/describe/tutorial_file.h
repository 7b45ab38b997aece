// The tutorial's side file "tut": version 111, the tutorial character and the 48 hint flags,
// 102 bytes of big-endian shorts after the long version.
#pragma once

#include <cstdio>

constexpr int tutorial_file_version = 111;
constexpr int tutorial_file_bytes = 102;

// Written on every save, tutorial or not.
void tutorial_save(std::FILE* file);
// The tutorial is off unless a whole file of this version with a kind of 0 to 2 is read; a
// file of another version, cut short, too long or with a wrong kind raises save_format_error
// whose text is the warning for the player, and changes nothing else. All flags 0 restores
// with the tutorial off.
void tutorial_load(std::FILE* file);
