/*
 * Checks where the macro file lives, how its text becomes bindings and how bindings become text
 * again. load_macro_text reads from a string, while save_macro_file and load_macro_file go through
 * macro_file_path, which depends on the macro and data directory settings. Reading adds to the
 * global maps without clearing them, so a test that reloads has to reset them first.
 */
#include "ui/macro_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "../support/random_text.h"
#include "../support/temp_directory.h"
#include "../support/temp_script.h"
#include "options/command_line.h"
#include "options/option_values.h"
#include "ui/keymap.h"
#include "ui/macro_key_text.h"

namespace {

// A macro directory of the test's own; the maps, the directory options and the files go back.
class macro_file : public testing::Test {
protected:
    void SetUp() override {
        reset_key_maps();
        saved_macro_dir = current_options.macro_dir;
        saved_data_dir = startup_environment.data_dir;
        current_options.macro_dir = dir;
    }
    void TearDown() override {
        reset_key_maps();
        current_options.macro_dir = saved_macro_dir;
        startup_environment.data_dir = saved_data_dir;
    }

    temp_directory temp;
    const std::string dir = temp.path.substr(0, temp.path.size() - 1);
    std::string saved_macro_dir;
    std::string saved_data_dir;
};

TEST_F(macro_file, the_path_prefers_the_macro_directory_then_the_data_directory) {
    current_options.macro_dir = "/m";
    // The data directory is joined as it stands and so brings its own slash, while "/m" above gets
    // one added.
    startup_environment.data_dir = "/d/";
    EXPECT_EQ(macro_file_path(), "/m/macro.txt");
    current_options.macro_dir.clear();
    EXPECT_EQ(macro_file_path(), "/d/macro.txt");
    startup_environment.data_dir.clear();
    EXPECT_EQ(macro_file_path(), "macro.txt");
}

TEST_F(macro_file, a_targeting_binding_reads_and_writes_back) {
    // The digit after K picks the map, here targeting; a plain "K:" means the default map. Both
    // headings are written even when nothing stands under them.
    load_macro_text("K2:\\{13}\nA:f\n");
    EXPECT_EQ(key_maps[keymap_targeting].at({13}), (keyseq{'f'}));
    EXPECT_EQ(macro_file_text(),
              "# WARNING: This file is entirely auto-generated.\n\n# Key Mappings:\n"
              "K2:\\{13}\nA:f\n\n# Command Macros:\n");
}

TEST_F(macro_file, lines_are_trimmed_and_classified) {
    // K7 names no map, so the trigger stays 'a' and "A:d" replaces its 'b'. The blank line does
    // not end the trigger either: "A:z" still belongs to 'x'. For 'q', both "A:" and "\{0}" give
    // an empty action.
    load_macro_text("# comment\n   K:a\nA:b\nK7:c\nA:d\nM:x\r\nA:y\n\nA:z\nK0:q\nA:\nA:\\{0}\n");
    EXPECT_EQ(key_maps[keymap_default].at({'a'}), (keyseq{'d'}));  // K7 changed nothing
    EXPECT_EQ(macro_map.at({'x'}), (keyseq{'z'}));                 // a second A: rebinds
    EXPECT_TRUE(key_maps[keymap_default].at({'q'}).empty());       // empty actions are stored
}

TEST_F(macro_file, an_action_before_any_trigger_binds_the_empty_macro) {
    // Before any trigger line, the current trigger is the empty sequence and the current map is
    // the macro map.
    load_macro_text("A:abc\n");
    EXPECT_EQ(macro_map.at({}), (keyseq{'a', 'b', 'c'}));
}

TEST_F(macro_file, the_file_round_trips_every_map_in_order) {
    load_macro_text("M:\\{-1}\nA:===heal\nK:\\{32}\nA:\\{!more}x\nK3:y\nA:\\\\n\nK1:q\nA:\n");
    ASSERT_TRUE(save_macro_file());
    const std::string text = temp_script::text_of(macro_file_path());
    // Key maps come first, in order of their number, and macros last, whatever the order read. The
    // K1 binding is left out because its action is empty.
    EXPECT_EQ(text,
              "# WARNING: This file is entirely auto-generated.\n\n# Key Mappings:\n"
              "K:\\{32}\nA:\\{!more}x\n\nK3:y\nA:\\\\n\n\n# Command Macros:\nM:\\{-1}\nA:===heal\n\n");
    const auto maps = key_maps;
    const auto macros = macro_map;
    reset_key_maps();
    load_macro_file();
    EXPECT_EQ(macro_map.size(), macros.size());
    EXPECT_EQ(key_maps[keymap_default], maps[keymap_default]);
    EXPECT_EQ(key_maps[keymap_confirm], maps[keymap_confirm]);
    EXPECT_EQ(keyseq_to_text(macro_map.at({-1})), "===heal");
}

TEST_F(macro_file, a_missing_file_changes_nothing) {
    set_key_binding(macro_map, {'a'}, {'b'});
    load_macro_file();
    EXPECT_EQ(macro_map.size(), 1u);
}

TEST_F(macro_file, a_failed_save_keeps_the_old_file) {
    set_key_binding(macro_map, {'a'}, {'b'});
    ASSERT_TRUE(save_macro_file());
    const std::string before = temp_script::text_of(macro_file_path());
    current_options.macro_dir = dir + "/missing/dir";
    set_key_binding(macro_map, {'c'}, {'d'});
    EXPECT_FALSE(save_macro_file());
    // The directory has to go back before the comparison, or macro_file_path() would name the
    // place where the save failed. The extra 'c' binding would make the text differ had the old
    // file been rewritten.
    current_options.macro_dir = dir;
    EXPECT_EQ(temp_script::text_of(macro_file_path()), before);
}

TEST_F(macro_file, random_files_never_break_the_reader) {
    // A fixed seed gives the same 300 texts on each run, so a failing round can be repeated.
    std::mt19937 rng(19);
    // Mostly characters with a meaning in the format, so that half-finished triggers, escapes and
    // braces come up often.
    const std::string alphabet = "KMA0123:\\{}!mx^-#= \n\r\t\x01\xff";
    for (int round = 0; round < 300; ++round) {
        const std::string text = random_text(rng, alphabet, 400);
        load_macro_text(text);
    }
    load_macro_text(std::string(100000, '\\') + "\nK:" + std::string(100000, '{'));
    SUCCEED();
}

}  // namespace
