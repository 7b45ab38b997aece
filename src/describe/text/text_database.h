// The description and speech text databases of the game: entries read from the text files
// under dat/descript/, looked up by key, with weighted variants and "@key@" markers
// expanded for speech. Kept in memory for now.
#pragma once

#include <array>
#include <map>
#include <string>

class InitLineInput;

// Key to stored text; of two entries with one key the first read stays.
struct text_entry_store {
    std::map<std::string, std::string> entries;
    bool open = false;
};

// The speech databases, 0 "shout" and 1 "speak", each read from descript/<name>.txt.
constexpr int SPEECH_SHOUT = 0;
constexpr int SPEECH_SPEAK = 1;
struct speech_database_entry {
    const char* name;
    text_entry_store store;
};
extern std::array<speech_database_entry, 2> speech_databases;

// Reads entries: each opened by a line starting "%%%%", its first non-blank line the key
// (trimmed, lower-cased), the rest its text (each line right-trimmed and ended by "\n",
// leading newlines dropped). Lines starting '#' are skipped everywhere and lines before the
// first "%%%%" are ignored. Any text is accepted.
void read_text_entries(InitLineInput& input, text_entry_store& store);

// The stored text of the key; empty when absent.
std::string fetch_text(const text_entry_store& store, const std::string& key);

// One variant of a stored text: variants are separated by empty lines and may start with
// a weight line "w:N" (else 10); chosen with one random2 (total weight) draw. The texts
// "BUG, WEIGHT AT END OF ENTRY", "BUG, EMPTY ENTRY" and "BUG, NO STRING CHOSEN" report a
// damaged entry.
std::string choose_weighted_variant(const std::string& stored);

// The entry for key + suffix (else the bare key), a variant chosen, and each "@marker@"
// replaced by its own expansion with the same suffix; a marker without entry stays. Bails
// out past depth 10 or 100 replacements, with a diagnostic; a lone "@" stops the expansion.
std::string expand_text_entry(const text_entry_store& store, const std::string& key, const std::string& suffix,
                              int& counter, int depth);

// Reads the speech database from its text file under the data directories when it is not
// open yet; a missing file ends the program.
void open_speech_database(int index);

// The shout database's text for key + suffix (" seen" or " unseen"), else for the key;
// empty when missing. Opens the database on first use.
std::string lookup_shout_text(const std::string& key, const std::string& suffix);

// Closes every open description database and forgets the current one.
void close_databases();
