// A score entry: how and when a game ended, for the score file, the log file and the dump.
#pragma once

#include <cstdint>
#include <string>

#include "records/field_list.h"

class monsters;

// The forms of an entry's texts.
enum class description_verbosity : int {
    terse = 0,     // short words: the cause in a hit-point note
    one_line = 1,  // one line, starting with a blank: the terse listing
    normal = 2,    // sentences: the death note, the normal listing
    verbose = 3,   // more detail: the end screen, the dump, the verbose listing
};

// Every continuation line of an entry's text begins after this.
inline constexpr const char* line_break_indent = "\n             ";

// The program version an entry is written by.
inline constexpr const char* score_version = "0.3-3";

// The death kind of a line whose "ktyp" is missing or unknown.
constexpr int no_death_kind = 34;

struct score_entry {
    std::string version;
    int score = -1;
    std::string character_name;
    int user_id = 0;
    signed char species = 0;
    signed char character_class = 0;
    signed char experience_level = 0;
    signed char top_skill = 0;
    signed char top_skill_level = 0;
    int death_kind = 27;    // death_type; 34 no kind
    int killer_source = 0;  // monster slot, then the killer's monster type; no key in a line
    std::string killer_text;
    std::string death_detail;
    signed char depth = 0;  // within the branch
    int level_type = 0;
    int branch = 0;
    int end_hp = -1;
    int end_max_hp = -1;
    int end_unrotted_max_hp = -1;
    int last_damage = -1;
    int strength = -1;
    int intelligence = -1;
    int dexterity = -1;
    int god = 0;
    int piety = -1;
    int penance = -1;
    signed char wizard_flag = 0;
    std::int32_t start_time = 0;  // seconds since 1970; 0 none
    std::int32_t end_time = 0;
    int play_seconds = -1;  // -1 not counted
    int turns = -1;
    int rune_kinds = 0;
    int rune_count = 0;
    // The fields of the entry's line; a copy has none.
    owned_field_list line_fields;

    // At the reset values, without line fields.
    score_entry() = default;
    // reset, fill_death_cause, then (unless cause_only) fill_from_player. A null detail is empty.
    score_entry(int damage, int source, int kind, const char* detail, bool cause_only = false);

    // The reset values; the line fields are left alone.
    void reset();
    void fill_death_cause(int damage, int source, int kind, const char* detail);
    // The player's data and the points; the death kind must be set.
    void fill_from_player();

    // The line form: a fresh field list of every key, its line, and the entry rebuilt from a
    // line (false never: a line of the old format ends the program).
    void fill_line_fields();
    std::string to_line();
    bool parse_line(const std::string& line);

    // The texts: headline, death description, place of death and length of the game joined.
    std::string entry_text(description_verbosity v) const;
    std::string entry_headline(description_verbosity v) const;
    std::string death_description(description_verbosity v) const;
    std::string place_of_death_text(description_verbosity v) const;
    std::string game_length_text(description_verbosity v) const;
    // "%8ld %-10s %s-%02d%s": points, name, species and class, level, "W" in the debugging mode.
    std::string one_line_header() const;
    // For kinds 0 and 3, the killer's name with its article (from the monster type when no
    // name is stored); empty for every other kind.
    std::string killer_description() const;

private:
    void note_killing_weapon(const monsters& killer);
    void count_runes();
    void fill_points();
    void take_line_fields(const field_list& fields);
    void fill_common_fields(field_list& fields) const;
    void fill_score_fields(field_list& fields) const;
};

// entry_text verbose when asked, else normal.
std::string long_entry_text(const score_entry& entry, bool verbose);
std::string one_line_entry_text(const score_entry& entry);
