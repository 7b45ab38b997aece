// One game per character: the lock beside a character's save, and the finishing of a save
// that a crash cut off, before any of the character's files is read.
#pragma once

#include <string>

// The lock file and the commit record of the character's save set.
std::string character_lock_path(const std::string& name);
std::string save_set_record_path(const std::string& name);

// Takes the character's lock for the rest of the program, finishes a cut-off save of it and
// removes its stray temporary files. Another game holding the lock, a lock that cannot be
// taken or a save that cannot be finished end the program (exit code 1) with a message,
// the character's files untouched.
void claim_character_save(const std::string& name);

// At start, before the saved characters are listed: the same finishing for every character
// with a commit record left whose lock no running game holds. A damaged record is left for
// the start of its own character, which reports it.
void finish_unclaimed_saves();

// The extensions of the files of a save set, whose temporaries may be removed as strays.
bool is_save_set_extension(const std::string& extension);
