/*
 * Keeps text pairs in an SQLite file and wraps that in a small key-value interface. The store_
 * functions turn datums into strings and hand them to a sqlite_store, which prepares its select
 * and insert statements on first use and keeps them until it closes. Opening starts a transaction
 * that only close() commits, so inserted pairs last only if the store is closed. Results pass
 * through set_error, and callers judge the outcome by the code it leaves behind.
 */
#include "describe/text/sqlite_store.h"

#include <cerrno>
#include <cstring>
#include <new>

#include <sqlite3.h>

#include "core/end_program.h"
#include "platform/regular_file.h"

namespace {

// There is no IF NOT EXISTS, so creation fails on a file that already has the table, and open()
// reports that failure. The unique key makes a second insert of the same key fail, which keeps the
// first value.
const char* const create_table_sql =
    "CREATE TABLE dbm (key STRING UNIQUE PRIMARY KEY,                  value STRING);";
const char* const select_sql = "SELECT value FROM dbm WHERE key = ?";
const char* const insert_sql = "INSERT INTO dbm VALUES (?, ?)";

bool ends_with_db(const std::string& name) {
    // The size test must come first: for a two-letter name, size() - 3 would wrap round and
    // compare() would throw.
    return name.size() >= 3 && name.compare(name.size() - 3, 3, ".db") == 0;
}

// SQLite would wait on a FIFO, read a device, or create the file a dangling link points
// at: only a free name or a regular file is handed to it.
bool name_is_free_or_regular(const std::string& name) {
    // errno is read straight after the failed open, before another call can change it. A dangling
    // link also gives ENOENT, hence the second test on the name itself.
    return regular_file_opens(name) || (errno == ENOENT && !name_is_taken(name));
}

}  // namespace

// ---- sql_datum ----

sql_datum::sql_datum(const std::string& text) {
    char* buffer = new (std::nothrow) char[text.size() ? text.size() : 1];
    if (!buffer)
        return;
    std::memcpy(buffer, text.data(), text.size());
    data = buffer;
    length = static_cast<std::uint32_t>(text.size());
    owns = true;
}

sql_datum::sql_datum(const sql_datum& other) { copy_from(other); }

sql_datum& sql_datum::operator=(const sql_datum& other) {
    // Without this test, self-assignment would free the very buffer it is about to copy.
    if (this != &other) {
        release();
        copy_from(other);
    }
    return *this;
}

sql_datum::~sql_datum() { release(); }

void sql_datum::copy_from(const sql_datum& other) {
    // A copy of a borrowed datum borrows the same bytes, so it too depends on the original string
    // staying alive and unchanged.
    if (!other.owns || !other.data) {
        data = other.data;
        length = other.length;
        owns = false;
        return;
    }
    char* buffer = new (std::nothrow) char[other.length ? other.length : 1];
    if (!buffer)
        return;
    std::memcpy(buffer, other.data, other.length);
    data = buffer;
    length = other.length;
    owns = true;
}

void sql_datum::release() {
    if (owns && data)
        delete[] data;
    data = nullptr;
    length = 0;
    owns = false;
}

std::string sql_datum::to_string() const { return data ? std::string(data, length) : std::string(); }

sql_datum borrowed_datum(const std::string& text) {
    sql_datum datum;
    datum.data = text.data();
    datum.length = static_cast<std::uint32_t>(text.size());
    return datum;
}

// ---- sqlite_store ----

sqlite_store::sqlite_store(const std::string& name, bool open_now) : file_name(name) {
    if (open_now && !file_name.empty())
        open();
}

sqlite_store::~sqlite_store() { close(); }

int sqlite_store::set_error(int code) {
    // SQLite's message describes the latest call on the connection, so a code must be recorded
    // before another call is made.
    if (code == SQLITE_OK)
        error_text.clear();
    else
        error_text = db ? sqlite3_errmsg(db) : "Unknown error";
    error_code = code;
    return code;
}

int sqlite_store::open(const std::string& name) {
    close();
    if (!name.empty())
        file_name = name;
    if (file_name.empty()) {
        error_text = "No filename!";
        return error_code;
    }
    if (!ends_with_db(file_name))
        file_name += ".db";
    if (!name_is_free_or_regular(file_name)) {
        error_text = "not a regular file: " + file_name;
        error_code = SQLITE_CANTOPEN;
        return error_code;
    }
    if (set_error(sqlite3_open(file_name.c_str(), &db)) != SQLITE_OK) {
        const std::string kept_text = error_text;
        const int kept_code = error_code;
        close();
        // A failed open may still hand back a connection that must be closed.
        if (db) {
            sqlite3_close(db);
            db = nullptr;
        }
        error_text = kept_text;
        error_code = kept_code;
        return error_code;
    }
    // These settings must come before BEGIN, because SQLite does not change the synchronous
    // setting inside a transaction.
    if (unsynced)
        sqlite3_exec(db, "PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
    set_error(sqlite3_exec(db, create_table_sql, nullptr, nullptr, nullptr));
    // The result of BEGIN is not recorded, so error_code still tells whether the table was
    // created.
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    return error_code;
}

void sqlite_store::finalize(sqlite3_stmt*& statement) {
    if (!statement)
        return;
    sqlite3_reset(statement);
    set_error(sqlite3_finalize(statement));
    statement = nullptr;
}

void sqlite_store::close() {
    if (!db)
        return;
    // Closing a connection with an open transaction rolls it back, so the commit comes first. The
    // statements go next, since sqlite3_close refuses while any is left unfinalized.
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    finalize(insert_stmt);
    finalize(select_stmt);
    sqlite3_close(db);
    db = nullptr;
}

int sqlite_store::prepare(sqlite3_stmt*& statement, const char* sql) {
    finalize(statement);
    return set_error(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr));
}

std::string sqlite_store::query(const std::string& key) {
    if (!db || (!select_stmt && prepare(select_stmt, select_sql) != SQLITE_OK))
        return "";
    // SQLITE_TRANSIENT makes SQLite take its own copy of the key, and -1 means the key is read up
    // to its first zero byte.
    if (set_error(sqlite3_bind_text(select_stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT)) != SQLITE_OK)
        return "";
    std::string result;
    // Keys are unique, so at most one row comes, and the next step then records SQLITE_DONE. The
    // column's bytes are valid only until that step, so they are copied inside the loop.
    while (set_error(sqlite3_step(select_stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(select_stmt, 0);
        result = text ? reinterpret_cast<const char*>(text) : "";
    }
    // A statement that has been stepped must be reset before it can be bound again for the next
    // key.
    sqlite3_reset(select_stmt);
    return result;
}

int sqlite_store::insert(const std::string& key, const std::string& value) {
    if (!db)
        return set_error(SQLITE_MISUSE);
    if (!insert_stmt && prepare(insert_stmt, insert_sql) != SQLITE_OK)
        return error_code;
    if (set_error(sqlite3_bind_text(insert_stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT)) != SQLITE_OK)
        return error_code;
    if (set_error(sqlite3_bind_text(insert_stmt, 2, value.c_str(), -1, SQLITE_TRANSIENT)) == SQLITE_OK) {
        set_error(sqlite3_step(insert_stmt));
        // The reset's own result is dropped, so the code of the step is what the caller gets.
        sqlite3_reset(insert_stmt);
    }
    return error_code;
}

// ---- the key-value interface ----

namespace {

// The store when it is open; otherwise it is freed and the result is null.
sqlite_store* open_or_freed(sqlite_store* store) {
    if (store->is_open())
        return store;
    delete store;
    return nullptr;
}

}  // namespace

sqlite_store* store_open(const std::string& file_name, int, int) {
    return open_or_freed(new sqlite_store(file_name, true));
}

sqlite_store* store_open_unsynced(const std::string& file_name) {
    auto* store = new sqlite_store(file_name, false);
    // The flag is read inside open(), which is why the constructor is told not to open yet.
    store->unsynced = true;
    // An empty name opens nothing, as with store_open.
    if (!file_name.empty())
        store->open();
    return open_or_freed(store);
}

void store_close(sqlite_store* store) { delete store; }

sql_datum store_fetch(sqlite_store* store, const sql_datum& key) {
    if (!store)
        return sql_datum();
    const std::string value = store->query(key.to_string());
    // A key stored with an empty value looks the same as an absent one.
    return value.empty() ? sql_datum() : sql_datum(value);
}

int store_put(sqlite_store* store, const sql_datum& key, const sql_datum& value, int) {
    const int result = store->insert(key.to_string(), value.to_string());
    if (result != SQLITE_DONE && result != SQLITE_CONSTRAINT)
        end_program_with_reason(1, store->error_text, "%d", store->error_code);
    return 0;
}
