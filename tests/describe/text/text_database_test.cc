/*
 * Checks the steps from a text file to a finished message: splitting the text into keys and
 * entries, storing them, choosing among weighted variants and replacing markers between @ signs.
 * read_entries collects what the parser reports in a map, while the fixture's read sends the same
 * kind of text into a store file, so parsing can be tested with and without storage. Expansion
 * works on such a store and counts its replacements in a variable that the caller supplies. The
 * last test sends random text through parser, store and expansion.
 */
#include "describe/text/text_database.h"

#include <map>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "../../support/build_paths.h"
#include "../../support/global_reset.h"
#include "../../support/headless_console.h"
#include "../../support/temp_directory.h"
#include "core/random.h"
#include "describe/text/sqlite_store.h"
#include "options/line_input.h"
#include "ui/message_state.h"

namespace {

using entry_map = std::map<std::string, std::string>;

entry_map read_entries(const std::string& text) {
    entry_map entries;
    StringLineInput input(text);
    // emplace keeps the first entry of a repeated key, which matches what the store does.
    read_text_entries(input, [&](const std::string& key, const std::string& entry) { entries.emplace(key, entry); });
    return entries;
}

std::string entry(const entry_map& entries, const std::string& key) {
    const auto found = entries.find(key);
    // The marker word tells a missing key from an entry with empty text; fetch_text gives an empty
    // string for both.
    return found == entries.end() ? "(absent)" : found->second;
}

// Entries read into a store of the test's own.
class text_database : public clean_globals {
protected:
    void TearDown() override {
        // The stores are closed while their directory still exists: dir is destroyed with the
        // fixture, after TearDown.
        for (sqlite_store* store : stores)
            store_close(store);
        clean_globals::TearDown();
    }
    sqlite_store* read(const std::string& text) {
        // The number of stores so far makes the file name, entries0, then entries1, so a second
        // read in one test starts from an empty store.
        sqlite_store* store = store_open(dir.path + "entries" + std::to_string(stores.size()), store_read_write_create, 0660);
        EXPECT_NE(store, nullptr);
        stores.push_back(store);
        StringLineInput input(text);
        read_text_entries(input, store);
        return store;
    }

    temp_directory dir;
    std::vector<sqlite_store*> stores;
};

TEST_F(text_database, entries_keys_comments_and_blank_lines) {
    const entry_map entries = read_entries(
        "ignored before the first entry\n"
        "%%%%\n"
        "\n"
        "  Big Key \t\n"
        "\n"
        "first line   \n"
        "# a comment inside the text\n"
        "second\n"
        "\n"
        "%%%%\n"
        "%%%%\n"
        "empty\n"
        "%%%%\n"
        "last\n"
        "no newline at end");
    // The key was trimmed and put in lower case, and the blank lines around it were skipped. In
    // the text the trailing blanks and the comment line are gone, but the blank line after
    // "second" stays as a second line break. The last entry gains the line break that the input
    // lacks.
    EXPECT_EQ(entry(entries, "big key"), "first line\nsecond\n\n");
    EXPECT_EQ(entry(entries, "empty"), "");
    EXPECT_EQ(entry(entries, "last"), "no newline at end\n");
    // Two markers in a row make no entry.
    EXPECT_EQ(entries.size(), 3u);
    // In the store the key is exact, and an entry without text reads as absent.
    sqlite_store* store = read("%%%%\n  Big Key\nfirst\n%%%%\nempty\n");
    // Keys are folded to lower case when they are read, not when they are fetched, so a caller of
    // fetch_text must pass the folded form.
    EXPECT_EQ(fetch_text(store, "big key"), "first\n");
    EXPECT_EQ(fetch_text(store, "Big Key"), "");
    EXPECT_EQ(fetch_text(store, "empty"), "");
}

TEST_F(text_database, the_first_entry_of_a_key_stays) {
    // "K" folds to "k", so the second entry meets a key already taken and is dropped instead of
    // overwriting the first.
    sqlite_store* store = read("%%%%\nk\none\n%%%%\nK\ntwo\n");
    EXPECT_EQ(fetch_text(store, "k"), "one\n");
}

TEST_F(text_database, weighted_variants_and_damaged_entries) {
    EXPECT_EQ(choose_weighted_variant("only\n"), "only");
    EXPECT_EQ(choose_weighted_variant("w:5\n"), "");
    EXPECT_EQ(choose_weighted_variant("a\n\nw:5"), "BUG, WEIGHT AT END OF ENTRY");
    EXPECT_EQ(choose_weighted_variant("\n\n\n"), "BUG, EMPTY ENTRY");
    // Weights of 0 and 0 add up to nothing to draw from, so a message comes back in place of a
    // variant.
    EXPECT_EQ(choose_weighted_variant("w:0\na\n\nw:0\nb\n"), "BUG, NO STRING CHOSEN");
    seed_rng(7);
    int first = 0;
    for (int i = 0; i < 400; ++i)
        first += choose_weighted_variant("w:30\nthirty\n\nten\n") == "thirty";
    // A variant without a weight counts as 10, so "thirty" is due 30 times in 40, about 300 of the
    // 400 draws. The bounds leave 40 on either side, and the fixed seed makes the count
    // repeatable.
    EXPECT_GT(first, 260);
    EXPECT_LT(first, 340);
}

TEST_F(text_database, markers_expand_with_the_suffix) {
    headless_console console;
    sqlite_store* store = read(
        "%%%%\ngreet seen\n@who@ waves.\n"
        "%%%%\ngreet\n@who@ is heard.\n"
        "%%%%\nwho seen\nThe elf\n"
        "%%%%\nwho\nSomeone\n"
        "%%%%\nloop\n@loop@\n"
        "%%%%\nlone\nan @ alone\n"
        "%%%%\nkeep\n@nothing@ here\n");
    const struct {
        const char* key;
        const char* suffix;
        const char* text;
    } rows[] = {{"greet", " seen", "The elf waves."},      {"GREET", " unseen", "Someone is heard."},
                {"keep", "", "@nothing@ here"},           {"missing", " seen", ""},
                {"loop", "", "TOO MUCH RECURSION"},       {"lone", "", "an @ alone"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        // Replacements are counted here, so each row starts from 0 and does not use up the
        // allowance of the next.
        int counter = 0;
        EXPECT_EQ(expand_text_entry(store, row.key, row.suffix, counter, 0), row.text);
    }
    // One message comes from "loop" and one from "lone", in the order of the rows; the other rows
    // print nothing.
    ASSERT_EQ(messages.history.total(), 2);
    EXPECT_EQ(messages.history.at(0).text, "Too many nested replacements, bailing.");
    EXPECT_EQ(messages.history.at(1).text, "Unbalanced @, bailing.");
}

TEST_F(text_database, too_many_replacements_bail_out) {
    std::string text = "%%%%\nx\n";
    // The 120 markers stand side by side and nest one level deep, so it is their number that stops
    // the expansion, not its depth.
    for (int i = 0; i < 120; ++i)
        text += "@y@";
    text += "\n%%%%\ny\nz\n";
    sqlite_store* store = read(text);
    int counter = 0;
    EXPECT_EQ(expand_text_entry(store, "x", "", counter, 0), "TOO MANY REPLACEMENTS");
}

TEST_F(text_database, random_and_truncated_files_never_break_the_reader) {
    // The sample joins awkward cases: a weight too large for 32 bits, a marker that names its own
    // entry, and a negative weight.
    const std::string good = "%%%%\nkey\nw:9999999999999\n@key@ text\n\nw:-4\nother\n";
    std::mt19937 rng(99);
    for (int round = 0; round < 300; ++round) {
        std::string text = good.substr(0, rng() % (good.size() + 1));
        // Up to 199 characters follow the cut sample, mostly ones with a meaning to the reader.
        // About one in four is shifted by a random amount and can be any byte.
        for (int i = 0, n = static_cast<int>(rng() % 200); i < n; ++i)
            text += static_cast<char>("%@w:\n#k 9"[rng() % 9] + (rng() % 4 == 0 ? static_cast<int>(rng() % 256) : 0));
        const entry_map entries = read_entries(text);
        // Each store is a file: every tenth text goes through one, and is expanded.
        if (round % 10 != 0)
            continue;
        sqlite_store* store = read(text);
        for (const auto& e : entries) {
            int counter = 0;
            expand_text_entry(store, e.first, "", counter, 0);
        }
    }
    int counter = 0;
    // The text is whole this time, so some answer must come back, though which one is left open.
    EXPECT_FALSE(expand_text_entry(read(good), "key", "", counter, 0).empty());
}

}  // namespace
