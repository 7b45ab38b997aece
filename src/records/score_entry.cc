// A score entry: how and when a game ended, for the score file, the log file and the dump.
#include "records/score_entry.h"

#include <cstring>

#include "options/option_values.h"
#include "player/death_type.h"
#include "player/player.h"
#include "save/file_writer.h"

score_entry make_score_entry(int damage, int source, int death_type, const char* aux) {
    score_entry entry;
    entry.name.assign(you.player_name, strnlen(you.player_name, sizeof you.player_name));
    entry.experience = you.experience;
    entry.experience_level = you.experience_level;
    entry.species = you.species;
    entry.class_name.assign(you.class_name_text,
                            strnlen(you.class_name_text, sizeof you.class_name_text));
    entry.damage = damage;
    entry.source = source;
    entry.death_type = death_type;
    entry.aux = aux ? aux : "";
    entry.death_time = std::time(nullptr);
    return entry;
}

std::string death_description(const score_entry& entry, int) {
    // TODO: the death texts by type, killer and form, with the score file.
    std::string text = death_type_keyword(entry.death_type);
    if (!entry.aux.empty())
        text += " (" + entry.aux + ")";
    return text;
}

std::string score_entry_text(const score_entry& entry, bool long_form) {
    // TODO: the score line's own text forms, with the score file.
    return entry.name + " (level " + std::to_string(entry.experience_level) + " " +
           entry.class_name + "), " + death_description(entry, long_form ? 1 : 0);
}

void hiscores_new_entry(const score_entry&) {
    // TODO: insert into the score file and rewrite it, locked, through the file writer.
}

void logfile_new_entry(const score_entry&) {
    // TODO: append the entry's line to the log file, through the file writer.
}

void show_high_scores(int) {
    // TODO: the high-score list, with the score file's reader.
}

bool write_character_dump(const std::string& base, bool, bool, const score_entry& entry) {
    // The base is the caller's cleaned name: nothing is written outside the dump directory.
    if (base.empty() || base.find('/') != std::string::npos || base.find('\\') != std::string::npos)
        return false;
    // TODO: the dump's sections (stats, inventory, skills, notes, kills, the user's sections).
    const std::string text = score_entry_text(entry, true) + "\n";
    return write_file_atomically(current_options.morgue_dir + base + ".txt", text);
}
