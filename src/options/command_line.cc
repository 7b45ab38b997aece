/*
 * Collects the start-up settings from the environment and the command line into
 * startup_environment and current_options. parse_arguments checks the syntax and hands each option
 * to apply_command_line_option, where the pass decides whether it takes effect. The first
 * non-empty argument list is saved, and reapply_command_line replays it after the options file has
 * been read again. read_environment belongs before the parsing, since it overwrites fields that
 * -dir, -rc and -pizza also set.
 */
#include "options/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include <strings.h>

#include "core/end_program.h"
#include "core/global_resets.h"
#include "core/game_state.h"
#include "options/option_value_syntax.h"
#include "save/save_paths.h"
#include "names/feature_display.h"

startup_environment_record startup_environment;

// Replaces the whole record, including the saved arguments.
void reset_startup_environment() { startup_environment = startup_environment_record{}; }

static const global_reset_registration reset_startup_environment_registration(
    110, reset_startup_environment, {"startup_environment"});

namespace {

// In match order; the seen flags are indexed the same way.
enum command_line_option : int {
    CLO_SCORES = 0,
    CLO_NAME = 1,
    CLO_RACE = 2,
    CLO_CLASS = 3,
    CLO_PIZZA = 4,
    CLO_PLAIN = 5,
    CLO_DIR = 6,
    CLO_RC = 7,
    CLO_TSCORES = 8,
    CLO_VSCORES = 9,
    CLO_SCOREFILE = 10,
    CLO_MORGUE = 11,
    CLO_MACRO = 12,
    CLO_MAPSTAT = 13,
    NUM_COMMAND_LINE_OPTIONS = 14,
};

// The index is the command_line_option value, so a new option needs its name at the same position;
// the assertion below checks only the count.
constexpr const char* command_line_option_names[] = {
    "scores", "name",      "race",   "class", "pizza", "plain",  "dir",
    "rc",     "tscores",   "vscores", "scorefile", "morgue", "macro", "mapstat",
};
static_assert(std::size(command_line_option_names) == NUM_COMMAND_LINE_OPTIONS);

constexpr const char* usage_lines[] = {
    "Command line options:",
    "  -name <string>   character name",
    "  -race <arg>      preselect race (by letter, abbreviation, or name)",
    "  -class <arg>     preselect class (by letter, abbreviation, or name)",
    "  -pizza <string>  quarn pizza",
    "  -plain           don't use IBM extended characters",
    "  -dir <path>      quarn directory",
    "  -rc <file>       init file name",
    "  -morgue <dir>    directory to save character dumps",
    "  -macro <dir>     directory to save/find macro.txt",
    "",
    "Command line options override init file options, which override",
    "environment options (QUARN_NAME, QUARN_PIZZA, QUARN_DIR, QUARN_RC).",
    "",
    "Highscore list options: (Can now be redirected to more, etc)",
    "  -scores [N]            highscore list",
    "  -tscores [N]           terse highscore list",
    "  -vscores [N]           verbose highscore list",
    "  -scorefile <filename>  scorefile to report on",
};

constexpr int max_listed_scores = 100;

// getenv returns null for an unset variable, and a std::string must not be built from null.
std::string text_or_empty(const char* text) {
    return text ? text : "";
}

// Used for both the environment's name and -name, so the two obey the same length limit, counted
// in bytes.
std::string cut_name(const std::string& name) {
    return name.substr(0, max_character_name_length);
}

// A leading decimal number as atoi reads it (0 when there is none), held to 1-100; out of
// range texts are clamped instead of overflowing.
int score_count(const char* text) {
    // "250" becomes 100; "abc" and "-" read as 0 and become 1.
    const long value = std::strtol(text, nullptr, 10);
    if (value < 1)
        return 1;
    if (value > max_listed_scores)
        return max_listed_scores;
    return static_cast<int>(value);
}

// The whole word must match, in either case: "SCORES" is found, "score" is not.
int find_command_line_option(const char* name) {
    for (int i = 0; i < NUM_COMMAND_LINE_OPTIONS; ++i)
        if (strcasecmp(name, command_line_option_names[i]) == 0)
            return i;
    return -1;
}

// The score listings and -mapstat take an optional value, -plain none.
bool option_needs_value(int option) {
    switch (option) {
    case CLO_SCORES:
    case CLO_TSCORES:
    case CLO_VSCORES:
    case CLO_PLAIN:
    case CLO_MAPSTAT:
        return false;
    default:
        return true;
    }
}

// The first pass checks; the second applies over the options file; again applies over its
// second reading at the start of a game.
enum class command_line_pass { check, apply, again };

// value is null when none follows. -dir, -rc and -mapstat act in every pass, the others in
// the second and again; the score listings' options, which are done with before a game
// starts, not again.
void apply_command_line_option(int option, const char* value, command_line_pass pass) {
    // parse_arguments has already refused -dir and -rc without a value, so value is not null in
    // those cases. -mapstat ignores a value if one follows.
    switch (option) {
    case CLO_DIR:
        startup_environment.data_dir = value;
        return;
    case CLO_RC:
        startup_environment.rc_file = value;
        return;
    case CLO_MAPSTAT:
        game_state.map_stat_gen = true;
        return;
    }
    // Nothing in current_options changes in the checking pass.
    if (pass == command_line_pass::check)
        return;
    const bool listing = option == CLO_SCORES || option == CLO_TSCORES || option == CLO_VSCORES
                         || option == CLO_SCOREFILE;
    if (pass == command_line_pass::again && listing)
        return;

    switch (option) {
    case CLO_SCORES:
    case CLO_TSCORES:
    case CLO_VSCORES:
        // -1 stands for a listing without a count. "-tscores 20" stores 20 entries and format 0;
        // if several listing options are given, the last one decides both fields.
        current_options.sc_entries = value ? score_count(value) : -1;
        current_options.sc_format = option == CLO_TSCORES ? 0 : option == CLO_VSCORES ? 2 : 1;
        break;
    case CLO_NAME:
        current_options.player_name = cut_name(value);
        break;
    case CLO_RACE:
        current_options.race = parse_race_choice(value);
        break;
    case CLO_CLASS:
        current_options.cls = parse_class_choice(value);
        break;
    case CLO_PIZZA:
        startup_environment.pizza = value;
        break;
    case CLO_PLAIN:
        current_options.char_set = CSET_ASCII;
        load_charset_symbols(CSET_ASCII);
        break;
    case CLO_SCOREFILE:
        startup_environment.scorefile = value;
        break;
    case CLO_MORGUE:
        startup_environment.morgue_dir = value;
        break;
    case CLO_MACRO:
        current_options.macro_dir = value;
        break;
    }
}

// Stops at the first bad argument and returns false; options handled before it keep their effect.
bool parse_arguments(const std::vector<std::string>& args, command_line_pass pass) {
    bool seen[NUM_COMMAND_LINE_OPTIONS] = {};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const char* arg = args[i].c_str();
        if (arg[0] != '-') {
            std::fprintf(stderr, "Option '%s' is invalid; options must be prefixed with -\n\n", arg);
            return false;
        }
        // One or two dashes are accepted, so "-name" and "--name" are the same option. A lone "-"
        // leaves an empty name, which is unknown.
        const char* name = arg[1] == '-' ? arg + 2 : arg + 1;
        const int option = find_command_line_option(name);
        if (option == -1) {
            std::fprintf(stderr, "Unknown option: %s\n\n", arg);
            return false;
        }
        // An option may appear once per pass. The flags are local, so a later pass over the same
        // list starts afresh.
        if (seen[option])
            return false;
        seen[option] = true;

        const char* next = i + 1 < args.size() ? args[i + 1].c_str() : nullptr;
        // A word that starts with a dash is the next option, not a value, except a lone "-". In
        // "-scores -name Bob" the listing gets no value and "Bob" goes to -name.
        const bool has_value = next && (next[0] != '-' || std::strcmp(next, "-") == 0);
        // -plain refuses a following word, which would otherwise be skipped as its value; the
        // options that need a value fail without one.
        if (option == CLO_PLAIN ? has_value : option_needs_value(option) && !has_value)
            return false;
        apply_command_line_option(option, has_value ? next : nullptr, pass);
        // Steps over the value: in "-name Bob -plain" i goes from 0 to 1 here, and the loop then
        // moves on to 2.
        if (has_value)
            ++i;
    }
    return true;
}

}  // namespace

// Each field is assigned even when its variable is unset, which stores an empty string.
void read_environment() {
    startup_environment.name = cut_name(text_or_empty(std::getenv("QUARN_NAME")));
    startup_environment.pizza = text_or_empty(std::getenv("QUARN_PIZZA"));
    startup_environment.data_dir = text_or_empty(std::getenv("QUARN_DIR"));
    startup_environment.rc_file = text_or_empty(std::getenv("QUARN_RC"));
    // BOARD_WITH_NAIL changes nothing, so it is not read.
}

void set_program_dir(const char* path) {
    if (path)
        startup_environment.program_dir = get_parent_directory(path);
}

bool parse_command_line(int argc, char** argv, bool first_pass) {
    // argc may be 0, in which case there is no program path to read.
    if (argc >= 1)
        set_program_dir(argv[0]);
    if (argc < 2)
        return true;
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Only the first list is kept, and it is stored before parsing, so it is there even if the
    // parse fails. Later calls still parse their own arguments.
    if (startup_environment.args.empty())
        startup_environment.args = args;
    return parse_arguments(args, first_pass ? command_line_pass::check : command_line_pass::apply);
}

void reapply_command_line() {
    // The result is not used; with no saved arguments the loop does nothing.
    parse_arguments(startup_environment.args, command_line_pass::again);
}

void print_usage_text() {
    for (const char* line : usage_lines)
        std::puts(line);
}

void check_game_dirs(option_values& options) {
    if (!check_dir("Save directory", options.save_dir))
        end_program(1, false);
    // A directory given with -morgue replaces the one from the options before the check below, so
    // the check is made on the directory that will be used. It is stored only in the applying
    // passes, so this must run after them.
    if (!startup_environment.morgue_dir.empty())
        options.morgue_dir = startup_environment.morgue_dir;
    if (!check_dir("Morgue directory", options.morgue_dir))
        end_program(1, false);
}
