// The entries of the game's text databases: read from the text files under dat/descript/
// into a store, and for speech one weighted variant chosen and its "@key@" markers expanded.
#pragma once

#include <functional>
#include <string>
#include <vector>

class InitLineInput;
class sqlite_store;

// Receives each entry read: its key and its text.
using text_entry_sink = std::function<void(const std::string& key, const std::string& text)>;

// Reads entries: each opened by a line starting "%%%%", its first non-blank line the key
// (trimmed, lower-cased), the rest its text (each line right-trimmed and ended by "\n",
// leading newlines dropped). Lines starting '#' are skipped everywhere and lines before the
// first "%%%%" are ignored; an entry without key is dropped. Any text is accepted.
void read_text_entries(InitLineInput& input, const text_entry_sink& store_entry);
// The same into the store, where the first entry of a key stays.
void read_text_entries(InitLineInput& input, sqlite_store* store);

// The stored text of the key; empty when absent or without a store.
std::string fetch_text(sqlite_store* store, const std::string& key);

// A variant of a stored text and its weight, bounded to 0..1000000.
struct text_variant {
    long weight;
    std::string text;
};
// The variants of a stored text in order: separated by empty lines, each may start with a
// weight line "w:N" (else 10), each trimmed. False when a weight line ends the text.
bool split_weighted_variants(const std::string& stored, std::vector<text_variant>& variants);

// One variant of a stored text: variants are separated by empty lines and may start with
// a weight line "w:N" (else 10); chosen with one random2 (total weight) draw. The texts
// "BUG, WEIGHT AT END OF ENTRY", "BUG, EMPTY ENTRY" and "BUG, NO STRING CHOSEN" report a
// damaged entry.
std::string choose_weighted_variant(const std::string& stored);

// The entry for key + suffix (else the bare key), a variant chosen, and each "@marker@"
// replaced by its own expansion with the same suffix; a marker without entry stays. Bails
// out past depth 10 or 100 replacements, with a diagnostic; a lone "@" stops the expansion.
std::string expand_text_entry(sqlite_store* store, const std::string& key, const std::string& suffix,
                              int& counter, int depth);
// The same for a stored text already fetched at the given depth: a variant chosen and its
// markers expanded.
std::string expand_stored_text(sqlite_store* store, const std::string& stored, const std::string& suffix,
                               int& counter, int depth);
