// A score entry: how and when a game ended, for the score file, the log file and the dump.
#pragma once

#include <ctime>
#include <string>

struct score_entry {
    std::string name;
    int experience = 0;
    int experience_level = 0;
    int species = 0;
    std::string class_name;
    int damage = 0;
    int source = 0;  // monster index 0-199, or a sentinel
    int death_type = 0;
    std::string aux;
    std::time_t death_time = 0;
    // TODO: points, the place, god, turns, the killer's name and the other fields of a line.
};

// Filled from the player and the game's end; a null aux is empty; the time is now.
score_entry make_score_entry(int damage, int source, int death_type, const char* aux);

// Form 0 short, 2 for the death note.
std::string death_description(const score_entry& entry, int form);
// The entry as the end screen shows it.
std::string score_entry_text(const score_entry& entry, bool long_form);

// TODO: the score file and the log file lines, locked and written through the file writer.
void hiscores_new_entry(const score_entry& entry);
void logfile_new_entry(const score_entry& entry);
// The best scores in at most lines lines.
void show_high_scores(int lines);

// The character dump in the dump directory, named base + ".txt"; false on failure.
bool write_character_dump(const std::string& base, bool not_dead, bool final_dump,
                          const score_entry& entry);
