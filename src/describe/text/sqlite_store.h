// A key-value store in one SQLite file: a single table "dbm" of text keys and text values,
// opened by file name, read by key, filled pair by pair.
#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// The bytes of a key or a value. An owning datum frees its buffer; a borrowed one (data
// pointed at a string's buffer, owns false) does not.
class sql_datum {
public:
    sql_datum() = default;
    // Owns a copy of the bytes; when the buffer cannot be had the datum stays empty
    // (null, length 0), never a null pointer with a length.
    explicit sql_datum(const std::string& text);
    sql_datum(const sql_datum& other);
    sql_datum& operator=(const sql_datum& other);
    virtual ~sql_datum();

    // Frees an owned buffer; afterwards null and length 0.
    void release();
    // Exactly length bytes from data.
    std::string to_string() const;

    const char* data = nullptr;
    std::uint32_t length = 0;
    bool owns = false;

private:
    void copy_from(const sql_datum& other);
};

// A borrowed datum of the string's bytes; valid while the string is unchanged.
sql_datum borrowed_datum(const std::string& text);

class sqlite_store {
public:
    // With open_now and a name, opens the store at once.
    explicit sqlite_store(const std::string& name = "", bool open_now = true);
    ~sqlite_store();
    sqlite_store(const sqlite_store&) = delete;
    sqlite_store& operator=(const sqlite_store&) = delete;

    // Closes what was open, then opens the file (name, else file_name; ".db" appended unless
    // it ends so) and creates the table; every open begins one transaction. The result is the
    // table creation's (an error when the table was already there); the store may be open
    // either way. A name taken by anything but a regular file (a FIFO, a device, a directory,
    // a dangling link) stays closed with SQLITE_CANTOPEN.
    int open(const std::string& name = "");
    // Commits, finalizes both statements and closes; nothing when closed.
    void close();
    bool is_open() const { return db != nullptr; }
    // The value under key; empty when absent or when any step fails. 101 in error_code
    // after a lookup that ran to its end.
    std::string query(const std::string& key);
    // SQLite's result of the insert: 101 done, 19 the key is already there.
    int insert(const std::string& key, const std::string& value);
    // Records code (0 empties error_text, else SQLite's message) and returns it.
    int set_error(int code);

    std::string error_text;
    int error_code = 0;
    sqlite3* db = nullptr;
    sqlite3_stmt* insert_stmt = nullptr;
    sqlite3_stmt* select_stmt = nullptr;
    std::string file_name;
    // Opens with the journal in memory and no syncs: for a fresh file that is put in place
    // only when whole, and synced once by its builder.
    bool unsynced = false;

private:
    int prepare(sqlite3_stmt*& statement, const char* sql);
    void finalize(sqlite3_stmt*& statement);
};

// Open modes callers pass; every store is opened read-write with its table created.
constexpr int store_read = 0;
constexpr int store_read_write_create = 258;
constexpr int store_replace = 1;

// An open store, or null when it cannot be opened (an empty name included); flags and mode
// are ignored.
sqlite_store* store_open(const std::string& file_name, int flags, int mode);
// As store_open, unsynced: for building a fresh file that replaces another when whole.
sqlite_store* store_open_unsynced(const std::string& file_name);
// Commits, closes and frees; null is ignored.
void store_close(sqlite_store* store);
// An owning datum of the value under the key; length 0 when absent or on any failure.
sql_datum store_fetch(sqlite_store* store, const sql_datum& key);
// 0; the first value stored under a key stays. Any failure but a present key ends the
// program with "<code>: <message>".
int store_put(sqlite_store* store, const sql_datum& key, const sql_datum& value, int mode);
