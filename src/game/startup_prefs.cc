/*
 * Keeps the last character's starting choices in a small text file of option lines. Reading
 * filters the text to the remembered keys, parses it into a scratch record and copies the results
 * into the prev_ fields; writing turns those fields back into the same kind of lines. The words
 * written for weapons, gods and books must therefore stay ones that the option reader understands.
 * At startup the read comes before the write, which replaces the file.
 */
#include "game/startup_prefs.h"

#include <array>
#include <cstdio>
#include <sstream>

#include "core/string_util.h"
#include "options/options_file.h"
#include "world/player_whereabouts.h"
#include "names/god_names.h"
#include "platform/exclusive_file_lock.h"
#include "save/commit_record.h"
#include "platform/regular_file.h"
#include "save/file_writer.h"
#include "save/owned_file.h"
#include "save/save_paths.h"

namespace {

constexpr std::size_t prefs_read_limit = 64 * 1024;

// The keys the file is read for. Other lines are skipped: some keys act beyond the record
// (the data directory, the travel terrain), and this file may change only the remembered fields.
constexpr std::array<const char*, 9> remembered_keys = {
    "name", "race", "class", "weapon", "chaos_knight", "death_knight", "priest", "book", "random_pick",
};

// Compares only the key, without case or surrounding blanks. "Race += x" is cut to "Race +", loses
// the sign, and is trimmed and lowered to "race".
bool is_remembered_key_line(std::string line) {
    const std::string::size_type equals = line.find('=');
    if (equals == std::string::npos)
        return false;
    line.erase(equals);
    if (!line.empty() && (line.back() == '+' || line.back() == '-'))
        line.pop_back();
    // Trimming comes after the sign is dropped, as a blank may stand before it.
    const std::string key = lowercase_copy(trimmed_string(line));
    for (const char* remembered : remembered_keys)
        if (key == remembered)
            return true;
    return false;
}

// getline removes the line end, so one is put back; a last line without one gains it.
std::string remembered_lines(const std::string& text) {
    std::istringstream in(text);
    std::string kept;
    std::string line;
    while (std::getline(in, line))
        if (is_remembered_key_line(line))
            kept += line + "\n";
    return kept;
}

std::string without_control_characters(const std::string& text) {
    std::string kept;
    // The cast keeps bytes above 127, which a signed char would make negative and so drop.
    // Removing line ends keeps a name from starting an option line of its own.
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 32 && c != 127)
            kept += c;
    return kept;
}

std::string option_line(const char* key, const std::string& value) {
    return std::string(key) + " = " + value + "\n";
}

}  // namespace

std::string startup_prefs_path() { return get_savedir_filename("start", "ns", "prf"); }

// Numbers with no word here come out as "random", so the written line has a value whatever the
// field holds.
std::string weapon_choice_to_str(int weapon) {
    switch (weapon) {
    case 9: return "hand axe";
    case 1: return "mace";
    case 5: return "short sword";
    case 37: return "trident";
    case 11: return "spear";
    default: return "random";
    }
}

std::string chaos_knight_choice_to_str(int god) {
    return god == GOD_XOM ? "xom" : god == GOD_MAKHLEB ? "makhleb" : "random";
}

std::string death_knight_choice_to_str(int choice) {
    return choice == 1 ? "necromancy" : choice == 2 ? "yredelemnul" : "random";
}

std::string book_choice_to_str(int book) {
    switch (book) {
    case 1: return "fire";
    case 2: return "cold";
    case 3: return "summ";
    default: return "random";
    }
}

// Changes its argument: after a random pick both prev_race and prev_cls become '*', and that is
// what gets written. Fields at their unset value, 0 or for the weapon 1000, write no line.
std::string startup_prefs_text(option_values& options, const std::string& character_name) {
    std::string text = option_line("name", without_control_characters(character_name));
    if (options.prev_randpick)
        options.prev_race = options.prev_cls = '*';
    if (options.prev_race)
        text += option_line("race", std::string(1, options.prev_race));
    if (options.prev_cls)
        text += option_line("class", std::string(1, options.prev_cls));
    if (options.prev_weapon != 1000)
        text += option_line("weapon", weapon_choice_to_str(options.prev_weapon));
    if (options.prev_ck != 0)
        text += option_line("chaos_knight", chaos_knight_choice_to_str(options.prev_ck));
    if (options.prev_dk != 0)
        text += option_line("death_knight", death_knight_choice_to_str(options.prev_dk));
    // A god that cannot be a starting priest's is left out, except the random choice, which is
    // kept.
    if (god_can_start_priest(options.prev_pr) || options.prev_pr == GOD_RANDOM)
        text += option_line("priest", lowercase_copy(god_name(options.prev_pr)));
    if (options.prev_book != 0)
        text += option_line("book", book_choice_to_str(options.prev_book));
    return text;
}

void write_startup_prefs(std::FILE* file) {
    const std::string text = startup_prefs_text(current_options, current_player_name());
    std::fwrite(text.data(), 1, text.size(), file);
}

// Every start writes the file, and a start killed while writing it leaves its temporary file:
// under the lock that every writer takes, the next start clears what no writer is making now.
bool save_startup_prefs() {
    // The lock has its own file beside the preferences. Without the lock only the cleanup is
    // skipped, since a temporary file might belong to another writer; the preferences are still
    // written.
    const std::string path = startup_prefs_path();
    const exclusive_file_lock lock(path + ".lock");
    if (lock.held())
        remove_abandoned_temporaries(path);
    return write_file_atomically(path, startup_prefs_text(current_options, current_player_name()));
}

void read_startup_prefs_text(option_values& options, const std::string& text) {
    const std::string kept = remembered_lines(text);
    // Parsing into a fresh record leaves the current options untouched apart from the prev_
    // fields. A key absent from the text brings the scratch record's starting value, not the
    // earlier remembered one.
    option_values scratch;
    StringLineInput input(kept, startup_prefs_path());
    read_option_lines(scratch, input, false);
    // A name that was not written here may hold them too; it is shown and written again.
    options.prev_name = without_control_characters(scratch.player_name);
    options.prev_race = scratch.race;
    options.prev_cls = scratch.cls;
    options.prev_weapon = scratch.weapon;
    options.prev_ck = scratch.chaos_knight;
    options.prev_dk = scratch.death_knight;
    options.prev_pr = scratch.priest;
    options.prev_book = scratch.book;
    options.prev_randpick = scratch.random_pick;
}

void read_startup_prefs_file() {
    const owned_file in(open_regular_stream(startup_prefs_path()));
    // With no file to open the remembered fields stay as they are.
    if (!in)
        return;
    // Far more than the file's few lines; whatever lies beyond is not read.
    std::string text(prefs_read_limit, '\0');
    const std::size_t got = std::fread(text.data(), 1, text.size(), in.get());
    // A read that failed partway is dropped whole, so half a file does not replace the remembered
    // choices.
    if (std::ferror(in.get()))
        return;
    // Cut to the bytes really read; the rest of the buffer is zeros that would otherwise reach the
    // parser.
    text.resize(got);
    read_startup_prefs_text(current_options, text);
}

void read_startup_prefs_if_enabled() {
    // With the option off the file is neither read nor written.
    if (!current_options.remember_name)
        return;
    // The read must come first: saving replaces the file with text made from the fields filled
    // here.
    read_startup_prefs_file();
    save_startup_prefs();
}
