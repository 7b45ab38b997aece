/*
 * Checks how options text reaches the global current_options, with runscript off and on, and which
 * file the start-up search picks. Many tests go through read_fixture, which resets the record,
 * reads a fixture file and returns what was written to stderr; others hand a string to
 * read_options directly. The fixture class puts both globals back afterwards, so that its tests do
 * not depend on their order. Near the end, random text checks that the reader survives input of no
 * sensible form.
 */
#include "options/options_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "../support/build_paths.h"
#include "core/random.h"
#include "options/command_line.h"

namespace {

const std::string fixtures = std::string(quarn_source_dir) + "/tests/fixtures/options/";

// Puts the global records back as they were after each test.
class options_file : public testing::Test {
protected:
    void SetUp() override { saved_environment = startup_environment; }
    void TearDown() override {
        startup_environment = saved_environment;
        // A reset does not clear option_aliases, but an alias left behind has no effect on later
        // readings, because each of them starts without any.
        reset_options(current_options);
    }

    // Reads a fixture into current_options from its defaults.
    static std::string read_fixture(const std::string& name, bool runscript) {
        reset_options(current_options);
        std::FILE* f = std::fopen((fixtures + name).c_str(), "r");
        // Not ASSERT, which cannot be used in a function that returns a value; hence the separate
        // test of f below.
        EXPECT_NE(f, nullptr) << name;
        // GoogleTest allows one stderr capture at a time, so this helper must not be called while
        // a test holds its own.
        testing::internal::CaptureStderr();
        if (f) {
            read_options(f, runscript);
            std::fclose(f);
        }
        return testing::internal::GetCapturedStderr();
    }

    startup_environment_record saved_environment;
};

}  // namespace

TEST_F(options_file, comments_and_empty_lines_change_nothing) {
    const option_values defaults;
    read_fixture("comments_only.txt", false);
    EXPECT_EQ(current_options.show_turns, defaults.show_turns);
    EXPECT_EQ(current_options.hp_warning, defaults.hp_warning);
    EXPECT_TRUE(current_options.named_options.empty());
}

TEST_F(options_file, without_lua_conditional_blocks_hide_their_lines_only) {
    read_fixture("conditional_block.txt", false);
    // The first three flags default to false and auto_list to true, so these results come from
    // lines that were applied; hp_warning is still at its default of 10.
    EXPECT_TRUE(current_options.show_turns);
    EXPECT_TRUE(current_options.show_beam);
    // A one-line block ends on its line, so the next line is an option line again.
    EXPECT_TRUE(current_options.clean_map);
    EXPECT_FALSE(current_options.auto_list);
    EXPECT_EQ(current_options.hp_warning, 10);
}

TEST_F(options_file, lua_block_lines_are_never_option_lines) {
    read_fixture("lua_block.txt", false);
    EXPECT_FALSE(current_options.show_turns);
    EXPECT_FALSE(current_options.clean_map);
    EXPECT_EQ(current_options.hp_warning, 10);
    EXPECT_TRUE(current_options.show_beam);
}

TEST_F(options_file, without_lua_lines_after_lua_apply_at_once_and_complaints_go_on) {
    read_fixture("deferred_lines.txt", false);
    EXPECT_EQ(current_options.hp_warning, 20);
    EXPECT_TRUE(current_options.show_turns);
    EXPECT_EQ(current_options.magic_point_warning, 30);

    EXPECT_EQ(read_fixture("bad_values.txt", false),
              "Bad HP warning percentage -- 500\nBad character set: klingon\n");
    // A bad percentage leaves 0 rather than the default 10, while a bad character set leaves the
    // default 1.
    EXPECT_EQ(current_options.hp_warning, 0);
    EXPECT_EQ(current_options.char_set, 1);
    EXPECT_TRUE(current_options.show_beam);
}

TEST_F(options_file, each_reading_starts_with_no_aliases_and_ends_with_the_explore_prompts) {
    // This alias is set before the reading and must be gone when st = true is met, so show_turns
    // stays false.
    current_options.option_aliases["st"] = "show_turns";
    read_options(std::string("st = true\nexplore_stop_prompt = shops\nexplore_stop = items\n"), false);
    EXPECT_FALSE(current_options.show_turns);
    // The prompt line comes before explore_stop = items, which replaces the default 0x7D. That
    // 0x10 and 0x01 are both in the result shows that the prompts are merged in after the last
    // line.
    EXPECT_EQ(current_options.explore_stop, 0x11);

    read_options(std::string("st: = show_turns\nst = true"), false);
    EXPECT_TRUE(current_options.show_turns);
}

TEST_F(options_file, an_unclosed_lua_block_is_dropped_and_named_by_file_and_line) {
    const std::string name = fixtures + "unclosed_lua_block.txt";
    std::FILE* f = std::fopen(name.c_str(), "r");
    ASSERT_NE(f, nullptr);
    testing::internal::CaptureStderr();
    read_options(f, false, name);
    std::fclose(f);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              name + ":5: the Lua block opened at line 3 is never closed and does not run\n");
    EXPECT_TRUE(current_options.show_turns);
    EXPECT_FALSE(current_options.clean_map);

    // Text from Lua has no name.
    testing::internal::CaptureStderr();
    // The text ends in its second line, which counts though no newline follows it.
    read_options(std::string("{\nx = 1"), false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "line 2: the Lua block opened at line 1 is never closed and does not run\n");
}

TEST(options_file_setopt, the_long_string_cannot_be_closed_by_the_lines) {
    // The number of = signs grows until the closing bracket does not occur in the lines: none for
    // plain text, one when ]] occurs, two when ]=] occurs too. In the last case ]== at the end of
    // a line does not close the string, because a newline stands between it and the final bracket.
    EXPECT_EQ(setopt_call("a = b\n"), "quarn.setopt( [[\na = b\n]] )\n");
    EXPECT_EQ(setopt_call("a = ]]\n"), "quarn.setopt( [=[\na = ]]\n]=] )\n");
    EXPECT_EQ(setopt_call("a = ]] ]=]\nb = ]==\n"), "quarn.setopt( [==[\na = ]] ]=]\nb = ]==\n]==] )\n");
}

TEST_F(options_file, the_search_takes_the_first_candidate_that_opens) {
    startup_environment.rc_file = fixtures + "rc_file.txt";
    startup_environment.data_dir = fixtures + "data_dir/";
    EXPECT_EQ(find_and_read_options_file(false), fixtures + "rc_file.txt");
    EXPECT_TRUE(current_options.show_turns);
    // The data directory's file would turn show_beam on, so this shows that the search stopped at
    // the first file.
    EXPECT_FALSE(current_options.show_beam);

    // A missing rc file falls through; the data directory's name is shown as formed.
    startup_environment.rc_file = fixtures + "no_such_file.txt";
    EXPECT_EQ(find_and_read_options_file(false), fixtures + "data_dir/init.txt");
    EXPECT_FALSE(current_options.show_turns);
    EXPECT_TRUE(current_options.show_beam);
    // A data directory given without its final "/" is searched the same way.
    startup_environment.data_dir = fixtures + "data_dir";
    EXPECT_EQ(find_and_read_options_file(false), fixtures + "data_dir/init.txt");
    EXPECT_TRUE(current_options.show_beam);

    // Nothing opens in a directory without the fall-back names: the defaults stay.
    const std::filesystem::path old_dir = std::filesystem::current_path();
    const std::filesystem::path empty_dir = std::filesystem::temp_directory_path() /
                                            ("quarn_options_" + std::to_string(getpid()));
    std::filesystem::create_directories(empty_dir);
    std::filesystem::current_path(empty_dir);
    startup_environment.rc_file.clear();
    startup_environment.data_dir.clear();
    const std::string result = find_and_read_options_file(false);
    // The working directory belongs to the whole process, so it goes back before empty_dir is
    // removed and before the result is checked.
    std::filesystem::current_path(old_dir);
    std::filesystem::remove_all(empty_dir);
    EXPECT_EQ(result, "not found (init.txt missing from current directory)");
    // show_beam was true after the search before and no file was read since, so the search itself
    // restores the defaults.
    EXPECT_FALSE(current_options.show_beam);
}

TEST_F(options_file, with_lua_the_deferred_lines_apply_when_the_collected_text_runs) {
    EXPECT_EQ(read_fixture("deferred_lines.txt", true), "");
    EXPECT_EQ(current_options.hp_warning, 20);
    EXPECT_TRUE(current_options.show_turns);
    EXPECT_EQ(current_options.magic_point_warning, 30);

    read_fixture("deferred_order.txt", true);
    EXPECT_FALSE(current_options.show_turns);
    EXPECT_TRUE(current_options.show_beam);
}

TEST_F(options_file, with_lua_conditions_decide_which_lines_apply) {
    EXPECT_EQ(read_fixture("conditional_lua.txt", true), "");
    EXPECT_EQ(current_options.hp_warning, 33);
    EXPECT_FALSE(current_options.show_turns);
    EXPECT_TRUE(current_options.show_beam);
}

TEST_F(options_file, a_closing_bracket_in_a_deferred_value_stays_text) {
    EXPECT_EQ(read_fixture("long_bracket.txt", true), "");
    ASSERT_EQ(current_options.sound_mappings.size(), 2u);
    // a]]b would end a string opened with [[ and c]=]d one opened with [=[, so both values
    // arriving whole depends on the bracket choice of setopt_call.
    EXPECT_TRUE(current_options.sound_mappings[0].pattern.matches("a]]b"));
    EXPECT_EQ(current_options.sound_mappings[0].soundfile, "x.wav");
    EXPECT_TRUE(current_options.sound_mappings[1].pattern.matches("c]=]d"));
    EXPECT_EQ(current_options.sound_mappings[1].soundfile, "y.wav");
    EXPECT_TRUE(current_options.show_turns);
}

TEST_F(options_file, lua_blocks_run_as_they_close_and_their_errors_do_not_stop_the_reading) {
    const std::string errors = read_fixture("lua_block_runs.txt", true);
    EXPECT_NE(errors.find("Lua error: "), std::string::npos);
    EXPECT_NE(errors.find("broken block"), std::string::npos);
    EXPECT_EQ(current_options.hp_warning, 55);
    EXPECT_EQ(current_options.magic_point_warning, 44);
    EXPECT_TRUE(current_options.show_beam);
}

namespace {

// Some keys have a part after a dot, and no_such_key is there for the unknown case. The list is
// kept by hand, so a new key meets random values only once it is added.
const char* const every_key[] = {
    "opt", "option", "autopickup", "name", "char_set", "ascii_display", "default_autopickup",
    "default_autoprayer", "show_inventory_weights", "clean_map", "colour_map", "easy_confirm",
    "easy_quit_item_lists", "easy_open", "easy_armour", "easy_butcher", "lua_file", "colour.red",
    "channel.warning", "background", "detected_item_colour", "detected_monster_colour",
    "interrupt_rest", "cset_ibm", "cset", "feature", "dungeon", "mon_glyph", "friend_brand",
    "stab_brand", "may_stab_brand", "stair_item_brand", "trap_item_brand", "no_dark_brand",
    "heap_brand", "always_greet", "weapon", "book", "chaos_knight", "death_knight", "priest",
    "fire_items_start", "assign_item_slot", "fire_order", "random_pick", "remember_name",
    "save_dir", "show_turns", "show_beam", "morgue_dir", "hp_warning", "mp_warning",
    "ood_interesting", "note_monsters", "note_messages", "note_hp_percent", "quarn_dir", "race",
    "class", "auto_list", "confirm_self_target", "default_target", "safe_autopickup",
    "autopickup_no_burden", "mouse_input", "view_max_width", "view_max_height", "view_lock_x",
    "view_lock_y", "view_lock", "center_on_scroll", "symmetric_scroll", "scroll_margin_x",
    "scroll_margin_y", "scroll_margin", "use_notes", "user_note_prefix", "note_skill_max",
    "note_all_spells", "delay_message_clear", "terse_hand", "increasing_skill_progress",
    "flush.message", "lowercase_invocations", "hex_interpolate_walls", "wiz_mode", "ban_pickup",
    "autopickup_exceptions", "note_items", "autoinscribe", "map_file_name", "hp_colour",
    "mp_colour", "note_skill_levels", "pickup_thrown", "pickup_dropped", "sort_menus",
    "travel_delay", "level_map_cursor_step", "use_fake_cursor", "macro_meta_entry", "stop_travel",
    "drop_filter", "travel_avoid_terrain", "tc_reachable", "tc_excluded", "tc_exclude_circle",
    "tc_dangerous", "tc_disconnected", "classic_item_colours", "item_colour", "easy_exit_menu",
    "dos_use_background_intensity", "item_stack_summary_minimum", "explore_stop",
    "explore_stop_prompt", "explore_item_greed", "explore_greedy", "stash_tracking",
    "stash_filter", "sound", "menu_colour", "menu_colour_prefix_class", "menu_colour_prefix_id",
    "message_colour", "dump_order", "dump_kill_places", "kill_map", "dump_message_count",
    "dump_item_origins", "dump_item_origin_price", "level_map_title", "safe_zero_exp",
    "target_zero_exp", "target_oos", "target_los_first", "target_unshifted_dirs", "drop_mode",
    "pickup_mode", "no_such_key",
};

// Pieces are joined without separators, so delimiters, Lua block markers and brackets land in odd
// places. The row of nines is larger than a 64-bit integer holds, and \xFF is negative where char
// is signed.
const char* const value_pieces[] = {
    ",", ":", ";", "=", "+", "-", "!", "<", ">", "{", "}", "]]", "[[", "#", " ", "\t", "\r", "\\",
    "auto:", "true", "no", "red", "fire", "all", "99999999999999999999", "-7", "0", "a", "Z", "$",
    "&", "x", "*", "?", "wand", "Lua{", "}Lua", "L<", ">L", "\xFF",
};

std::string random_line() {
    std::string line;
    if (!one_chance_in(10)) {
        line = every_key[random2(static_cast<int>(std::size(every_key)))];
        // The odds are a quarter for +=, a third of the remaining three quarters, so again a
        // quarter, for -=, and a half for =.
        line += one_chance_in(4) ? " += " : one_chance_in(3) ? " -= " : " = ";
    }
    const int count = random2(8);
    for (int i = 0; i < count; ++i)
        line += value_pieces[random2(static_cast<int>(std::size(value_pieces)))];
    if (one_chance_in(50))
        line += std::string(random2(3000), 'q');
    return line;
}

}  // namespace

TEST_F(options_file, random_files_never_break_the_reader) {
    // A fixed seed makes a failing run repeatable.
    seed_rng(4102);
    testing::internal::CaptureStderr();
    for (int file = 0; file < 200; ++file) {
        std::string text;
        const int lines = random2(30);
        // About one line in ten lacks its newline and so runs into the next one.
        for (int i = 0; i < lines; ++i)
            text += random_line() + (one_chance_in(10) ? "" : "\n");
        reset_options(current_options);
        read_options(text, false);
        // Cut anywhere, as a truncated file would be.
        read_options(text.substr(0, random2(static_cast<int>(text.size()) + 1)), false);
    }
    testing::internal::GetCapturedStderr();

    // Getting here without a crash is the main check. Whatever the lines asked for, the numbers
    // and the name must have been kept within their limits, and no fire_order mask may be 0, which
    // has no bit to match anything.
    EXPECT_TRUE(current_options.view_max_width >= 17 && current_options.view_max_width <= 113);
    EXPECT_TRUE(current_options.travel_delay >= -1 && current_options.travel_delay <= 2000);
    EXPECT_LE(current_options.player_name.size(), max_character_name_length);
    for (unsigned mask : current_options.fire_order)
        EXPECT_NE(mask, 0u);
}
