#include "describe/text/text_database.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "../../support/build_paths.h"
#include "../../support/global_reset.h"
#include "../../support/headless_console.h"
#include "core/random.h"
#include "options/command_line.h"
#include "options/line_input.h"
#include "ui/message_state.h"

namespace {

class text_database : public clean_globals {
protected:
    static text_entry_store read(const std::string& text) {
        text_entry_store store;
        StringLineInput input(text);
        read_text_entries(input, store);
        return store;
    }
};

TEST_F(text_database, entries_keys_comments_and_blank_lines) {
    const text_entry_store store = read(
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
    EXPECT_EQ(fetch_text(store, "big key"), "first line\nsecond\n\n");
    EXPECT_EQ(fetch_text(store, "Big Key"), "");
    // An entry without text reads as absent; two markers in a row store nothing.
    EXPECT_EQ(fetch_text(store, "empty"), "");
    EXPECT_EQ(fetch_text(store, "last"), "no newline at end\n");
    EXPECT_EQ(store.entries.size(), 3u);
}

TEST_F(text_database, the_first_entry_of_a_key_stays) {
    const text_entry_store store = read("%%%%\nk\none\n%%%%\nK\ntwo\n");
    EXPECT_EQ(fetch_text(store, "k"), "one\n");
}

TEST_F(text_database, weighted_variants_and_damaged_entries) {
    EXPECT_EQ(choose_weighted_variant("only\n"), "only");
    EXPECT_EQ(choose_weighted_variant("w:5\n"), "");
    EXPECT_EQ(choose_weighted_variant("a\n\nw:5"), "BUG, WEIGHT AT END OF ENTRY");
    EXPECT_EQ(choose_weighted_variant("\n\n\n"), "BUG, EMPTY ENTRY");
    EXPECT_EQ(choose_weighted_variant("w:0\na\n\nw:0\nb\n"), "BUG, NO STRING CHOSEN");
    seed_rng(7);
    int first = 0;
    for (int i = 0; i < 400; ++i)
        first += choose_weighted_variant("w:30\nthirty\n\nten\n") == "thirty";
    EXPECT_GT(first, 260);
    EXPECT_LT(first, 340);
}

TEST_F(text_database, markers_expand_with_the_suffix) {
    headless_console console;
    const text_entry_store store = read(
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
        int counter = 0;
        EXPECT_EQ(expand_text_entry(store, row.key, row.suffix, counter, 0), row.text);
    }
    ASSERT_EQ(messages.history.total(), 2);
    EXPECT_EQ(messages.history.at(0).text, "Too many nested replacements, bailing.");
    EXPECT_EQ(messages.history.at(1).text, "Unbalanced @, bailing.");
}

TEST_F(text_database, too_many_replacements_bail_out) {
    std::string text = "%%%%\nx\n";
    for (int i = 0; i < 120; ++i)
        text += "@y@";
    text += "\n%%%%\ny\nz\n";
    const text_entry_store store = read(text);
    int counter = 0;
    EXPECT_EQ(expand_text_entry(store, "x", "", counter, 0), "TOO MANY REPLACEMENTS");
}

TEST_F(text_database, random_and_truncated_files_never_break_the_reader) {
    const std::string good = "%%%%\nkey\nw:9999999999999\n@key@ text\n\nw:-4\nother\n";
    std::mt19937 rng(99);
    for (int round = 0; round < 300; ++round) {
        std::string text = good.substr(0, rng() % (good.size() + 1));
        for (int i = 0, n = static_cast<int>(rng() % 200); i < n; ++i)
            text += static_cast<char>("%@w:\n#k 9"[rng() % 9] + (rng() % 4 == 0 ? static_cast<int>(rng() % 256) : 0));
        const text_entry_store store = read(text);
        for (const auto& entry : store.entries) {
            int counter = 0;
            expand_text_entry(store, entry.first, "", counter, 0);
        }
    }
    const text_entry_store store = read(good);
    int counter = 0;
    EXPECT_FALSE(expand_text_entry(store, "key", "", counter, 0).empty());
}

TEST_F(text_database, the_shout_file_is_read_from_the_data_directory) {
    startup_environment.data_dir = std::string(quarn_source_dir) + "/dat";
    EXPECT_EQ(lookup_shout_text("__SHOUT", " unseen"), "SOUND:You hear a shout!");
    EXPECT_TRUE(speech_databases[SPEECH_SHOUT].store.open);
    close_databases();
    EXPECT_FALSE(speech_databases[SPEECH_SHOUT].store.open);
}

}  // namespace
