/*
 * Plays whole dialogues with macro_editor() and checks the bindings it leaves and the messages it
 * prints. The first key chooses a map or saving; for a map, a trigger follows, then a question if
 * that trigger is already bound, then the action line. The key maps, the options and the message
 * history are global, so the fixture resets the maps and points the macro directory at a temporary
 * one, putting the old directory back afterwards.
 */
#include "ui/macro_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/headless_console.h"
#include "../support/printed_messages.h"
#include "../support/temp_directory.h"
#include "../support/temp_script.h"
#include "options/option_values.h"
#include "ui/keymap.h"
#include "ui/macro_file.h"
#include "ui/message.h"
#include "ui/message_state.h"

namespace {

class macro_editing : public testing::Test, protected headless_console {
protected:
    void SetUp() override {
        reset_key_maps();
        saved_macro_dir = current_options.macro_dir;
        current_options.macro_dir = dir;
    }
    void TearDown() override {
        reset_key_maps();
        current_options.macro_dir = saved_macro_dir;
    }

    // Keys typed in one burst, then a pause: the console sees no key waiting after them.
    void type_burst(const std::string& keys) {
        host.push_text(keys);
        input_record key_up;
        key_up.kind = input_kind::key;
        // A released key fills the queue without giving a character, so the editor finds no
        // further key after the burst. Without these records the action text pushed next would
        // look like part of the trigger.
        key_up.key.key_down = false;
        for (int i = 0; i < 10; ++i)
            host.push_input(key_up);
    }

    temp_directory temp;
    // The last character of the path is dropped because the macro file's path adds its own slash.
    // temp has to be declared first, since members are initialised in order of declaration.
    const std::string dir = temp.path.substr(0, temp.path.size() - 1);
    std::string saved_macro_dir;
};

TEST_F(macro_editing, a_keymap_binding_is_asked_for_and_stored_literally) {
    current_options.macro_meta_entry = false;
    type_burst("t");
    type_burst("q");
    host.push_text("a\\{13}\r");
    macro_editor();
    // With meta entry off, "\{13}" is six separate keys; the test below turns it on and gets the
    // single key 13.
    EXPECT_EQ(key_maps[keymap_targeting].at({'q'}), (keyseq{'a', '\\', '{', '1', '3', '}'}));
    EXPECT_EQ(printed_messages(), (std::vector<std::string>{
                           "(m)acro, keymap [(k) default, (x) level-map, (t)argeting, (c)onfirm], (s)ave?",
                           "Input targeting keymap trigger key: ", "Input Macro Action: "}));
}

TEST_F(macro_editing, meta_entry_reads_the_action_as_key_text) {
    current_options.macro_meta_entry = true;
    type_burst("m");
    type_burst("q");
    host.push_text("a\\{13}\r");
    macro_editor();
    EXPECT_EQ(macro_map.at({'q'}), (keyseq{'a', 13}));
    EXPECT_EQ(printed_messages().at(1), "Input macro trigger key: ");
}

TEST_F(macro_editing, a_bound_trigger_is_cleared_kept_or_redefined) {
    struct answer_case {
        const char* keys;
        const char* last_message;
        keyseq action;  // empty: no binding left
    };
    const answer_case cases[] = {
        {"c", "Cleared.", {}},
        {"a", "Aborting.", {'o', 'l', 'd'}},
        {"\x1b", "Aborting.", {'o', 'l', 'd'}},
        {"rnew\r", "Input Macro Action: ", {'n', 'e', 'w'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // The checks below index messages from the start of the dialogue, so the lines of earlier
        // cases have to go.
        messages.history.clear();
        // Bound afresh for each case, because an earlier one may have cleared or replaced it.
        set_key_binding(key_maps[keymap_default], {'q'}, {'o', 'l', 'd'});
        type_burst("k");
        type_burst("q");
        host.push_text(c.keys);
        macro_editor();
        const auto all = printed_messages();
        // Stops the test here if messages are missing, since all[2] and all[3] would be out of
        // range.
        ASSERT_GE(all.size(), 4u);
        EXPECT_EQ(all[2], "Current Action: old");
        EXPECT_EQ(messages.history.at(2).channel, MSGCH_WARN);
        EXPECT_EQ(all[3], "Do you wish to (r)edefine, (c)lear, or (a)bort?");
        EXPECT_EQ(all.back(), c.last_message);
        const auto bound = key_maps[keymap_default].find({'q'});
        EXPECT_EQ(bound == key_maps[keymap_default].end() ? keyseq{} : bound->second, c.action);
    }
}

TEST_F(macro_editing, other_keys_abort_and_s_saves_the_file) {
    type_burst("z");
    macro_editor();
    EXPECT_EQ(printed_messages().back(), "Aborting.");

    set_key_binding(macro_map, {'a'}, {'b'});
    type_burst("S");
    macro_editor();
    EXPECT_EQ(printed_messages().back(), "Saving macros.");
    EXPECT_NE(temp_script::text_of(macro_file_path()).find("M:a\nA:b\n"), std::string::npos);
}

TEST_F(macro_editing, a_save_that_fails_does_not_claim_to_have_saved) {
    // The parent directories do not exist, so the file cannot be created, and the warning has to
    // name the full path that was tried.
    current_options.macro_dir = dir + "/no/such/dir";
    type_burst("s");
    macro_editor();
    EXPECT_TRUE(newest_message_is("Could not save macros to " + dir + "/no/such/dir/macro.txt."))
        << testing::PrintToString(printed_messages());
    EXPECT_EQ(last_printed_channel(), MSGCH_WARN);
}

}  // namespace
