#include "describe/text/text_database_files.h"

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/end_program.h"
#include "core/game_state.h"
#include "core/global_resets.h"
#include "core/string_util.h"
#include "describe/text/sqlite_store.h"
#include "describe/text/text_database.h"
#include "options/line_input.h"
#include "platform/regular_file.h"
#include "save/save_paths.h"

sqlite_store* description_database = nullptr;
std::array<speech_database_entry, 2> speech_databases = {{{"shout", nullptr}, {"speak", nullptr}}};
std::vector<sqlite_store*> open_databases;

namespace {

constexpr int database_mode = 0660;
const char* const description_sources[] = {"features", "items", "monsters", "spells"};

void build_database_from_file(const std::string& text_path, const std::string& base) {
    std::FILE* file = open_regular_stream(text_path);
    if (!file)
        end_program(1, true, "Unable to open input file: %s", text_path.c_str());
    sqlite_store* store = store_open_unsynced(base);
    if (!store) {
        std::fclose(file);
        end_program(1, true, "Unable to open DB: %s", base.c_str());
    }
    FileLineInput input(file, text_path);
    read_text_entries(input, store);
    store_close(store);
    std::fclose(file);
}

// A fresh empty file beside the database, with the name ending in ".db" so that the store
// takes it as it is.
std::string make_build_file(const std::string& base) {
    std::string name = base + ".XXXXXX.db";
    const int fd = mkstemps(name.data(), 3);
    if (fd < 0)
        end_program(1, true, "Unable to open DB: %s", base.c_str());
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, database_mode & ~mask);
    close(fd);
    return name;
}

// The built file's bytes on disk before it takes the database's name.
bool sync_file(const std::string& name) {
    const int fd = open_regular_file(name, O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

// Each text in its own transaction into a fresh file, which replaces base.db only when whole:
// a build cut short leaves the old database, and the stale times bring the build back. The
// build itself neither journals to disk nor syncs; the whole file is synced once at the end.
void build_database(const std::vector<std::string>& texts, const std::string& base) {
    const file_lock lock(base + ".lk", "wb");
    const std::string building = make_build_file(base);
    for (const std::string& text : texts)
        build_database_from_file(text, building);
    if (!sync_file(building) || std::rename(building.c_str(), (base + ".db").c_str()) != 0) {
        std::remove(building.c_str());
        end_program(1, true, "Unable to open DB: %s", base.c_str());
    }
}

// A database that build_database made: the table was there before this open (the open's
// own creation of it failed) and a lookup runs to its end. A foreign or damaged file, or
// an empty one, fails.
bool sound_database(sqlite_store& store) {
    if (store.error_code == SQLITE_OK)
        return false;
    store.query("");
    return store.error_code == SQLITE_DONE;
}

sqlite_store* open_database_read(const std::string& base) {
    sqlite_store* store = store_open(base, store_read, database_mode);
    if (store && !sound_database(*store)) {
        store_close(store);
        store = nullptr;
    }
    if (store)
        open_databases.insert(open_databases.begin(), store);
    return store;
}

// Opens the database, rebuilding it once when it is not sound.
sqlite_store* open_or_rebuild(const std::vector<std::string>& texts, const std::string& base) {
    sqlite_store* store = open_database_read(base);
    if (!store) {
        build_database(texts, base);
        store = open_database_read(base);
    }
    if (!store)
        end_program(1, true, "Failed to open DB: %s", base.c_str());
    return store;
}

bool any_newer(const std::vector<std::string>& texts, const std::string& database) {
    const std::time_t built = file_modtime(database);
    for (const std::string& text : texts)
        if (file_modtime(text) > built)
            return true;
    return false;
}

void open_description_database() {
    const std::string base = get_savedir_path("descript");
    const std::vector<std::string> sources = description_source_files();
    if (any_newer(sources, base + ".db"))
        build_database(sources, base);
    description_database = open_or_rebuild(sources, base);
}

void open_speech_database(speech_database_entry& entry) {
    const std::string base = get_savedir_path(entry.name);
    const std::string text = datafile_path(std::string("descript/") + entry.name + ".txt", true);
    // Rebuilt at equal times too.
    if (file_modtime(base + ".db") <= file_modtime(text))
        build_database({text}, base);
    entry.handle = open_or_rebuild({text}, base);
}

std::string expanded(sqlite_store* store, const std::string& key, const std::string& suffix) {
    int counter = 0;
    return expand_text_entry(store, key, suffix, counter, 0);
}

void close_text_databases_at_exit() { close_text_databases(); }

}  // namespace

sqlite_store* speech_database(int index) { return speech_databases[static_cast<std::size_t>(index)].handle; }

std::vector<std::string> description_source_files() {
    std::vector<std::string> paths;
    for (const char* name : description_sources)
        paths.push_back(datafile_path(std::string("descript/") + name + ".txt", true));
    return paths;
}

void open_text_databases() {
    game_state.close_databases_hook = close_text_databases;
    // Ends that bypass the fatal-exit routine close them too.
    static const bool closed_at_exit = std::atexit(close_text_databases_at_exit) == 0;
    (void)closed_at_exit;
    if (!description_database)
        open_description_database();
    for (speech_database_entry& entry : speech_databases)
        if (!entry.handle)
            open_speech_database(entry);
}

std::string lookup_description_text(const std::string& key) {
    return description_database ? fetch_text(description_database, lowercase_copy(key)) : std::string();
}

std::string lookup_speech_text(const std::string& key) { return expanded(speech_database(SPEECH_SPEAK), key, ""); }

std::string fetch_speech_entry(const std::string& lowered_key) {
    return fetch_text(speech_database(SPEECH_SPEAK), lowered_key);
}

std::string expand_speech_entry(const std::string& stored) {
    int counter = 0;
    // Where the lookup's expansion stands once it has fetched the entry.
    return expand_stored_text(speech_database(SPEECH_SPEAK), stored, "", counter, 1);
}

std::string lookup_shout_text(const std::string& key, const std::string& suffix) {
    return expanded(speech_database(SPEECH_SHOUT), key, suffix);
}

void close_text_databases() {
    for (sqlite_store* store : open_databases)
        store_close(store);
    open_databases.clear();
    description_database = nullptr;
    // The speech handles were among them.
    for (speech_database_entry& entry : speech_databases)
        entry.handle = nullptr;
}

static const global_reset_registration close_text_databases_registration(
    410, close_text_databases, {"description_database", "speech_databases", "open_databases"});
