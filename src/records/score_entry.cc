// A score entry: how and when a game ended, for the score file, the log file and the dump.
#include "records/score_entry.h"

#include <cstring>
#include <ctime>

#include "options/option_values.h"
#include "player/player.h"
#include "save/file_writer.h"

score_entry::score_entry(int damage, int source, int kind, const char* detail, bool cause_only) {
    reset();
    fill_death_cause(damage, source, kind, detail);
    if (!cause_only)
        fill_from_player();
}

void score_entry::reset() {
    owned_field_list kept = std::move(line_fields);
    *this = score_entry();
    line_fields = std::move(kept);
}

void score_entry::fill_death_cause(int damage, int source, int kind, const char* detail) {
    killer_source = source;
    death_kind = kind;
    last_damage = damage;
    death_detail = detail ? detail : "";
    // TODO: for kinds 0 and 3 with a monster slot as the source, the killer's type, its name
    // with the article and shapeshifter marks, and the wielded weapon's name (identified by
    // kind on the floor), with the death of the player.
    killer_text.clear();
}

void score_entry::fill_from_player() {
    version = score_version;
    character_name.assign(you.player_name, strnlen(you.player_name, sizeof you.player_name));
    user_id = 0;
    species = static_cast<signed char>(you.species);
    character_class = static_cast<signed char>(you.char_class);
    experience_level = static_cast<signed char>(you.experience_level);
    wizard_flag = 0;
    end_time = static_cast<std::int32_t>(std::time(nullptr));
    // TODO: the points (gold, experience, the pack's value and the runes when leaving or
    // winning), the top skill, the place, hit points with rot, base stats, god, piety and
    // penance, start time, play seconds and turns, with the death of the player.
}

std::string long_entry_text(const score_entry& entry, bool verbose) {
    return entry.entry_text(verbose ? description_verbosity::verbose : description_verbosity::normal);
}

std::string one_line_entry_text(const score_entry& entry) {
    return entry.entry_text(description_verbosity::one_line);
}

bool write_character_dump(const std::string& base, bool, bool, const score_entry& entry) {
    // The base is the caller's cleaned name: nothing is written outside the dump directory.
    if (base.empty() || base.find('/') != std::string::npos || base.find('\\') != std::string::npos)
        return false;
    // TODO: the dump's sections (stats, inventory, skills, notes, kills, the user's sections).
    const std::string text = long_entry_text(entry, true) + "\n";
    return write_file_atomically(current_options.morgue_dir + base + ".txt", text);
}
