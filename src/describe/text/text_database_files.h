// The game's three text databases in the save directory: "descript" (the description texts of
// features, items, monsters and spells) and the speech databases "shout" and "speak". Each is
// rebuilt from its texts when they are newer, opened once and read until the program ends.
#pragma once

#include <array>
#include <string>
#include <vector>

class sqlite_store;

// The description database; null until open_text_databases.
extern sqlite_store* description_database;

// The speech databases, 0 "shout" and 1 "speak", each built from descript/<name>.txt.
constexpr int SPEECH_SHOUT = 0;
constexpr int SPEECH_SPEAK = 1;
struct speech_database_entry {
    const char* name;
    sqlite_store* handle;
};
extern std::array<speech_database_entry, 2> speech_databases;
// Every handle opened for reading, the newest first.
extern std::vector<sqlite_store*> open_databases;

// The handle of speech database 0 or 1; null until opened.
sqlite_store* speech_database(int index);

// Builds what is stale and opens every database not open yet. The description database is
// rebuilt when one of its texts is strictly newer, a speech database unless it is strictly
// newer than its text; a missing, damaged or foreign file is rebuilt too. A build goes to a
// fresh file renamed over the database only when complete. A missing text file, or a
// database that cannot be built or opened, ends the program.
void open_text_databases();

// The texts descript.db is built from, in order: features, items, monsters, spells.
std::vector<std::string> description_source_files();

// The stored description of the key, lower-cased but not trimmed; empty when absent or
// before the databases are open.
std::string lookup_description_text(const std::string& key);
// A "speak" entry with a variant chosen and its markers expanded; empty when absent.
std::string lookup_speech_text(const std::string& key);
// The two halves of lookup_speech_text, for a search that asks many keys: the stored "speak"
// entry of a key already lower-cased (empty when absent), and that entry with a variant chosen
// and its markers expanded.
std::string fetch_speech_entry(const std::string& lowered_key);
std::string expand_speech_entry(const std::string& stored);
// The "shout" entry for key + suffix (" seen" or " unseen"), else for the key; empty when absent.
std::string lookup_shout_text(const std::string& key, const std::string& suffix);

// Commits and closes every open database and forgets the handles; run at every end of the
// program.
void close_text_databases();
