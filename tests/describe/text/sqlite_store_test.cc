/*
 * Checks a key and value store kept in an SQLite file, from opening and naming it to fetching
 * pairs back, along with the datum type that carries bytes in and out. Tests on the store work in
 * a fresh temporary directory and pass texts as borrowed datums. Several close a store and open it
 * again by the same name, so that what they read has come through the file. Others go around the
 * store, reading its schema with plain SQLite calls or putting something else under its file name
 * first.
 */
#include "describe/text/sqlite_store.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "../../support/ending_child.h"
#include "../../support/odd_files.h"
#include "../../support/temp_directory.h"
#include "save/data_file_path.h"

namespace {

class sqlite_store_test : public testing::Test {
protected:
    // The caller must close the store it gets, and check it for null before use.
    sqlite_store* open(const std::string& name) { return store_open(dir.path + name, store_read_write_create, 0660); }
    // The datums only borrow key and value, which outlive the call. Although store_replace is
    // passed, a key already present keeps its first value.
    static int put(sqlite_store* store, const std::string& key, const std::string& value) {
        return store_put(store, borrowed_datum(key), borrowed_datum(value), store_replace);
    }
    // An absent key and an empty value both come back as "", so this helper cannot tell them
    // apart.
    static std::string get(sqlite_store* store, const std::string& key) {
        return store_fetch(store, borrowed_datum(key)).to_string();
    }
    temp_directory dir;
};

TEST_F(sqlite_store_test, the_extension_is_added_once) {
    store_close(open("plain"));
    store_close(open("named.db"));
    EXPECT_TRUE(file_exists(dir.path + "plain.db"));
    EXPECT_TRUE(file_exists(dir.path + "named.db"));
    EXPECT_FALSE(file_exists(dir.path + "named.db.db"));
    EXPECT_EQ(store_open("", store_read, 0660), nullptr);
}

TEST_F(sqlite_store_test, the_first_value_stays_and_a_reopened_store_keeps_it) {
    sqlite_store* store = open("kv");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(put(store, "goblin", "small"), 0);
    // The second put reports success too, so a return of 0 does not mean that the new value was
    // stored.
    EXPECT_EQ(put(store, "goblin", "large"), 0);
    EXPECT_EQ(put(store, "blank", ""), 0);
    // Texts are bound, never spliced into the statement.
    EXPECT_EQ(put(store, "x'); DROP TABLE dbm; --", "quoted"), 0);
    store_close(store);

    store = open("kv");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(get(store, "goblin"), "small");
    EXPECT_EQ(get(store, "x'); DROP TABLE dbm; --"), "quoted");
    // A fetch that found its key leaves SQLITE_DONE here, not SQLITE_OK, so a nonzero error_code
    // alone is no sign of failure.
    EXPECT_EQ(store->error_code, SQLITE_DONE);
    // The temporary string lives until the end of the full expression, long enough for the fetch
    // that borrows it.
    const sql_datum blank = store_fetch(store, borrowed_datum(std::string("blank")));
    const sql_datum absent = store_fetch(store, borrowed_datum(std::string("absent")));
    EXPECT_EQ(blank.length, 0u);
    EXPECT_EQ(absent.length, 0u);
    EXPECT_EQ(absent.data, nullptr);
    store_close(store);
}

// A build store keeps no journal beside its file and leaves what it stored for a plain open.
TEST_F(sqlite_store_test, an_unsynced_build_store_keeps_its_pairs_and_no_journal) {
    EXPECT_EQ(store_open_unsynced(""), nullptr);
    sqlite_store* store = store_open_unsynced(dir.path + "built");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(put(store, "orc", "green"), 0);
    // Looked for while the store is still open, right after a write.
    EXPECT_FALSE(file_exists(dir.path + "built.db-journal"));
    store_close(store);

    store = open("built");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(get(store, "orc"), "green");
    store_close(store);
}

TEST_F(sqlite_store_test, the_table_is_made_with_its_own_text) {
    store_close(open("schema"));
    sqlite3* db = nullptr;
    // SQLite keeps the text of a CREATE TABLE statement with its inner spacing, so the run of
    // spaces in the expected string matters.
    ASSERT_EQ(sqlite3_open((dir.path + "schema.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'dbm'", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))),
              "CREATE TABLE dbm (key STRING UNIQUE PRIMARY KEY,                  value STRING)");
    // The statement is finalized first, because sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(sqlite_store_test, a_file_that_is_no_database_opens_but_finds_nothing) {
    // SQLite reads a file's header only when it first needs the content, so the open yields a
    // store and the bad header shows up as SQLITE_NOTADB in error_code.
    write_file_bytes(dir.path + "junk.db", std::vector<unsigned char>(600, 'j'));
    sqlite_store* store = open("junk");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->error_code, SQLITE_NOTADB);
    EXPECT_EQ(get(store, "key"), "");
    EXPECT_FALSE(store->error_text.empty());
    store_close(store);
}

// SQLite would wait on a FIFO, read a device or create a dangling link's target: a name taken
// by anything but a regular file stays closed, and nothing in the directory changes. Each open
// runs in a child, so that one that waits ends the test after a bounded wait.
TEST_F(sqlite_store_test, a_name_that_is_no_regular_file_does_not_open_and_is_left_as_it_was) {
    for (const stand_in_file& stand_in : stand_in_files) {
        SCOPED_TRACE(stand_in.what);
        ASSERT_EQ(stand_in.make(dir.path + "odd.db"), 0);
        const auto before = directory_fingerprint(dir.path);
        const std::string base = dir.path + "odd";
        ending_child child(
            [&] {
                // The two open functions report failure as null, and braces evaluate them left to
                // right, giving "closed;closed;". The constructor below cannot return null, so it
                // leaves code 14, SQLITE_CANTOPEN, and a message in the object.
                for (sqlite_store* store : {store_open(base, store_read, 0660), store_open_unsynced(base)})
                    std::fprintf(stderr, "%s;", store ? "opened" : "closed");
                sqlite_store store(base);
                std::fprintf(stderr, "%d %s", store.error_code, store.error_text.c_str());
            },
            false);
        EXPECT_EQ(child.exit_code(), 99);
        EXPECT_EQ(child.all_written(), "closed;closed;14 not a regular file: " + base + ".db");
        EXPECT_EQ(directory_fingerprint(dir.path), before);
        std::filesystem::remove(base + ".db");
    }
}

TEST(sql_datum, copies_share_a_borrowed_buffer_and_own_a_copy_of_an_owned_one) {
    const std::string text = "hello";
    // A borrowed datum points into text, so text must outlive it and its copies.
    const sql_datum borrowed = borrowed_datum(text);
    const sql_datum borrowed_copy = borrowed;
    EXPECT_EQ(borrowed_copy.data, text.data());
    EXPECT_FALSE(borrowed_copy.owns);

    sql_datum owned(text);
    EXPECT_TRUE(owned.owns);
    sql_datum copy;
    copy = owned;
    EXPECT_NE(copy.data, owned.data);
    // Releasing the source after the assignment shows that the copy has its own buffer.
    owned.release();
    EXPECT_EQ(owned.data, nullptr);
    EXPECT_EQ(owned.length, 0u);
    EXPECT_EQ(copy.to_string(), "hello");
    const sql_datum& same = copy;
    // Self-assignment must keep the value; freeing the old buffer before copying would lose
    // "hello".
    copy = same;
    EXPECT_EQ(copy.to_string(), "hello");
    EXPECT_EQ(sql_datum().to_string(), "");
}

}  // namespace
