/*
 * Checks the path of a message from mpr and its variants to the screen, the history, the notes,
 * the subscribers and the sound player. Two tables cover the cutting of long texts and the choice
 * of colours without a screen. The window tests run on a headless console: they send messages,
 * then read back rows and attributes together with the counters in messages. Options, message
 * state, notes and the player are globals, so tests reset what they change or leave it to the
 * fixture. Keys come from a script, and a wait that outlasts the script throws
 * headless_input_exhausted, which is how a test sees that a prompt is waiting.
 */
#include "ui/message.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "../support/headless_console.h"
#include "ui/formatted_text.h"
#include "core/saved_value_guard.h"
#include "core/game_state.h"
#include "options/option_values.h"
#include "world/player.h"
#include "records/notes.h"
#include "ui/console/console.h"
#include "ui/message_state.h"
#include "ui/redraw_everything.h"
#include "ui/view_geometry.h"

namespace fs = std::filesystem;

namespace {

// One text cut at one width, with the pieces expected in order. A space chosen as the break
// belongs to neither piece: 21 characters at width 20 become pieces of 15 and 5.
struct cut_case {
    const char* name;
    std::string text;
    int width;
    std::vector<std::string> lines;
};

const std::string twenty = "abcdefghijklmnopqrst";

const cut_case cut_cases[] = {
    {"exactly the width", twenty, 20, {twenty}},
    // The space sits 5 characters before the end of the first piece.
    {"breaks at a late space", "abcdefghijklmno qrst" "u", 20, {"abcdefghijklmno", "qrstu"}},
    {"long word cut mid-word", std::string(30, 'w'), 19, {std::string(19, 'w'), std::string(11, 'w')}},
    // A space 13 characters back lies beyond the window of 12.
    {"space beyond the window", "abcdef ghijklmnopqrst" "uv", 20, {"abcdef ghijklmnopqrs", "tuv"}},
    {"narrow window has no break search", "abc defghijk", 10, {"abc defghi", "jk"}},
    {"empty text is one empty line", "", 79, {""}},
    {"zero width still advances", "ab", 0, {"a", "b"}},
};

TEST(message_lines, pieces_fit_the_width_and_break_at_spaces) {
    for (const auto& c : cut_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cut_message_lines(c.text, c.width), c.lines);
    }
}

// One channel setting and the colour it should give. The meaning of param depends on the channel:
// a colour for plain messages, a god for MSGCH_GOD and MSGCH_PRAY, a kind of damage for
// MSGCH_MONSTER_DAMAGE. plain_setting matters where a channel borrows its colour from the plain
// one: food set to 18 gives 2 when plain is fixed at 2, and 7 when plain is at its default of 15.
struct colour_case {
    const char* name;
    int channel;
    int setting;
    int plain_setting;
    int param;
    int colour;
};

const colour_case colour_cases[] = {
    {"plain with a colour param", MSGCH_PLAIN, 15, 15, 12, 12},
    {"plain without param", MSGCH_PLAIN, 15, 15, 0, 7},
    {"prompt", MSGCH_PROMPT, 15, 15, 0, 3},
    {"god of Zin", MSGCH_GOD, 15, 15, 1, 3},
    {"pray of Sif Muna", MSGCH_PRAY, 15, 15, 9, 9},
    {"alternate god of Zin", MSGCH_GOD, 16, 15, 1, 15},
    {"alternate on a plain channel", MSGCH_WARN, 16, 15, 0, 12},
    {"warning", MSGCH_WARN, 15, 15, 0, 12},
    {"monster damage param 6", MSGCH_MONSTER_DAMAGE, 15, 15, 6, 4},
    {"monster damage param 1", MSGCH_MONSTER_DAMAGE, 15, 15, 1, 7},
    {"monster damage param 3", MSGCH_MONSTER_DAMAGE, 15, 15, 3, 14},
    {"monster damage param 4", MSGCH_MONSTER_DAMAGE, 15, 15, 4, 12},
    {"tutorial", MSGCH_TUTORIAL, 15, 15, 0, 5},
    {"muted", MSGCH_FOOD, 17, 15, 0, 17},
    {"plain setting follows a fixed plain colour", MSGCH_FOOD, 18, 2, 0, 2},
    {"plain setting on a default plain channel", MSGCH_FOOD, 18, 15, 0, 7},
    {"fixed colour", MSGCH_FOOD, 9, 15, 0, 9},
    {"fixed colour for damage uses plain's", MSGCH_MONSTER_DAMAGE, 9, 15, 2, 7},
    {"fixed colour for damage param 6 stays", MSGCH_MONSTER_DAMAGE, 9, 15, 6, 9},
};

TEST(message_colours, channel_settings_give_the_colours_of_the_table) {
    for (const auto& c : colour_cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from fresh options, so a channel set by one row cannot colour the next.
        reset_options(current_options);
        current_options.channels[c.channel] = c.setting;
        // For a row about the plain channel itself, this second write would replace the setting
        // under test.
        if (c.channel != MSGCH_PLAIN)
            current_options.channels[MSGCH_PLAIN] = c.plain_setting;
        EXPECT_EQ(channel_colour(c.channel, c.param), c.colour);
    }
    // The options are global, so the last row's settings would otherwise reach the tests that run
    // later.
    reset_options(current_options);
}

// With no console yet, only the warning reaches the error stream. The plain message is dropped,
// and neither one enters the history.
TEST(message_colours, warnings_before_the_console_is_up_go_to_the_error_stream) {
    reset_message_state();
    game_state.console_ready = false;
    testing::internal::CaptureStderr();
    mpr("too early", MSGCH_WARN);
    mpr("lost", MSGCH_PLAIN);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "too early\n");
    EXPECT_EQ(messages.history.total(), 0);
}

// A started console on an 80 by 24 headless screen, with fresh options and messages.
class message_window : public testing::Test, protected headless_console {
protected:
    // The note list and its active flag are globals that outlive the fixture, so a test that turns
    // notes on would otherwise pass its notes to the next one.
    void TearDown() override {
        note_list.clear();
        set_notes_active(false);
    }

    int height() const { return view_geometry.message_size.y; }
    // The message origin counts rows from 1 while the headless screen counts from 0.
    int top_row() const { return view_geometry.message_origin.y - 1; }
    // The text of a window line, trailing blanks removed.
    std::string line(int n) const {
        std::string text = host.row_text(top_row() + n);
        // On a blank row the search returns npos, and npos + 1 wraps to 0, so the whole text is
        // erased and the result is an empty string.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    // Columns count from 1 and window lines from 0, so attribute_at(3, 0) is the third character
    // of the top line.
    int attribute_at(int column, int n) const { return host.cell(column - 1, top_row() + n).attribute; }
    // Each text is short enough for one row and counts towards "--more--". Starting from an empty
    // window, height() - 1 of them are the most that fit without a prompt.
    void fill_window(int count) {
        for (int i = 0; i < count; ++i)
            mpr("line " + std::to_string(i));
    }
};

TEST_F(message_window, messages_go_down_the_window_in_their_colours) {
    mpr("first");
    mpr("danger!", MSGCH_DANGER);
    EXPECT_EQ(line(0), "first");
    EXPECT_EQ(line(1), "danger!");
    EXPECT_EQ(attribute_at(1, 0), 7);
    EXPECT_EQ(attribute_at(1, 1), 4);
    EXPECT_EQ(messages.window_line, 2);
    ASSERT_EQ(messages.history.total(), 2);
    EXPECT_EQ(messages.history.at(1).text, "danger!");
    EXPECT_EQ(messages.history.at(1).channel, MSGCH_DANGER);
    EXPECT_TRUE(message_window_has_lines());
}

TEST_F(message_window, a_long_message_is_stored_line_by_line) {
    const std::string first(70, 'a');
    // These 91 characters cannot fit in 80 columns. The break falls on the space after the 70th
    // character, which is then neither shown nor stored.
    mpr(first + " " + std::string(20, 'b'));
    EXPECT_EQ(line(0), first);
    EXPECT_EQ(line(1), std::string(20, 'b'));
    ASSERT_EQ(messages.history.total(), 2);
    EXPECT_EQ(messages.history.at(0).text, first);
}

TEST_F(message_window, equipment_and_examine_filter_lines_show_but_are_not_stored) {
    mpr("wielded", MSGCH_EQUIPMENT);
    mpr("filtered", MSGCH_EXAMINE_FILTER);
    EXPECT_EQ(line(0), "wielded");
    EXPECT_EQ(line(1), "filtered");
    EXPECT_EQ(messages.history.total(), 0);
}

TEST_F(message_window, a_muted_channel_neither_shows_stores_notes_nor_waits) {
    set_notes_active(true);
    // This pattern matches any text, so an empty note list can only come from the muting.
    current_options.note_messages.emplace_back("*");
    current_options.channels[MSGCH_FOOD] = MSGCOL_MUTED;
    // At this count the next ordinary message would stop for a key, so the mute has to be decided
    // before the wait.
    messages.lines_since_more = height() - 1;
    mpr("You are starving!", MSGCH_FOOD);
    EXPECT_EQ(line(0), "");
    EXPECT_EQ(messages.history.total(), 0);
    EXPECT_TRUE(note_list.empty());
    // No "--more--" was asked for: it would have read a key from the empty script.
    EXPECT_EQ(messages.lines_since_more, height() - 1);
}

TEST_F(message_window, message_colour_rules_recolour_and_mute) {
    current_options.message_colour_mappings.push_back({message_filter("*gold*"), 14});
    // This rule is tied to the plain channel. The same text on the danger channel therefore still
    // shows in its own colour, and it takes the second row because the muted one used none.
    current_options.message_colour_mappings.push_back({message_filter(MSGCH_PLAIN, "*rat*"), 17});
    mpr("You see some gold.");
    mpr("A rat bites you.");
    mpr("A rat bites you.", MSGCH_DANGER);
    EXPECT_EQ(attribute_at(1, 0), 14);
    EXPECT_EQ(line(1), "A rat bites you.");
    EXPECT_EQ(attribute_at(1, 1), 4);
    EXPECT_EQ(messages.history.total(), 2);
}

TEST_F(message_window, mute_messages_holds_for_its_scope) {
    {
        mute_messages quiet;
        {
            // The inner guard must put back the state it found when it ends. If it simply switched
            // muting off, "hidden" would be printed while the outer guard is still alive.
            mute_messages quieter;
        }
        mpr("hidden");
        EXPECT_EQ(message_prepare("hidden", MSGCH_PLAIN, 0), MSGCOL_MUTED);
    }
    mpr("shown");
    EXPECT_EQ(line(0), "shown");
    ASSERT_EQ(messages.history.total(), 1);
}

TEST_F(message_window, matching_messages_make_notes_of_their_channel_and_param) {
    set_notes_active(true);
    current_options.note_messages.emplace_back("*Orb*");
    mpr("You feel a strange presence.");
    // Only this text matches the pattern. The note keeps the channel as its first number and the
    // param as its second.
    mpr("You pick up the Orb.", MSGCH_FOOD, 3);
    ASSERT_EQ(note_list.size(), 1u);
    EXPECT_EQ(note_list[0].kind, nk_message);
    EXPECT_EQ(note_list[0].first, MSGCH_FOOD);
    EXPECT_EQ(note_list[0].second, 3);
    EXPECT_EQ(note_list[0].name, "You pick up the Orb.");
}

namespace {

// The listeners are plain functions with no state of their own, so both write to this shared list,
// and its order is the order in which they were called.
std::vector<std::string> heard_messages;

void first_listener(const std::string& text, int channel, int param) {
    heard_messages.push_back("first " + text + " " + std::to_string(channel) + " " + std::to_string(param));
}

void second_listener(const std::string& text, int, int) { heard_messages.push_back("second " + text); }

}  // namespace

TEST_F(message_window, subscribers_hear_each_message_in_the_order_they_subscribed) {
    heard_messages.clear();
    // With the list emptied, the two calls below alone decide who hears a message and in which
    // order.
    game_state.message_subscribers = {};
    subscribe_to_messages(first_listener);
    subscribe_to_messages(second_listener);
    mpr("The door creaks.", MSGCH_FOOD, 3);
    mpr("Quiet.");
    install_front_hooks();
    EXPECT_EQ(heard_messages,
              (std::vector<std::string>{"first The door creaks. " + std::to_string(MSGCH_FOOD) + " 3",
                                        "second The door creaks.",
                                        "first Quiet. " + std::to_string(MSGCH_PLAIN) + " 0", "second Quiet."}));
}

TEST_F(message_window, more_waits_once_the_window_has_filled) {
    // The last row stays free for the prompt, so the window counts as full after height() - 1
    // lines.
    fill_window(height() - 1);
    EXPECT_EQ(messages.lines_since_more, height() - 1);
    // 'x' does not answer the prompt; the empty script then ends the wait.
    host.push_char('x');
    EXPECT_THROW(mpr("one too many"), headless_input_exhausted);
    EXPECT_EQ(line(height() - 1), " --more--");
    // The prompt text begins with a blank, so its first visible character is in column 2.
    EXPECT_EQ(attribute_at(2, height() - 1), 7);

    // The exception left mpr in the middle of its work. State and screen are both reset so that
    // the same filling can be repeated with a key that answers the prompt.
    reset_message_state();
    console_clear();
    fill_window(height() - 1);
    host.push_char('x');
    host.push_char(' ');
    mpr("one too many");
    // An empty script shows that the prompt read past 'x' and took the space as its answer.
    EXPECT_EQ(host.pending_input(), 0u);
    // The prompt cleared the window; the new message starts it again.
    EXPECT_EQ(line(0), "one too many");
    EXPECT_EQ(line(1), "");
    EXPECT_EQ(messages.lines_since_more, 1);
}

TEST_F(message_window, more_shows_the_tutorial_reminder_and_takes_enter) {
    // Resetting the options keeps the tutorial's state, so this test restores it itself.
    saved_value_guard<int> tutorial_running(current_options.tutorial.tutorial_hints_left, 5);
    host.push_key(vk_return, '\r');
    more_prompt();
    EXPECT_EQ(host.pending_input(), 0u);

    // The prompt is drawn on the bottom row even though only two lines are in the window.
    fill_window(2);
    host.push_char('x');
    EXPECT_THROW(more_prompt(), headless_input_exhausted);
    EXPECT_EQ(line(height() - 1), " --more--                        Press Ctrl-P to reread old messages");
}

TEST_F(message_window, prompts_off_or_prompt_lines_never_wait) {
    current_options.show_more_prompts = false;
    fill_window(height() - 1);
    mpr("no wait");
    // Without prompts a full window is still cleared at the point where it would have waited, so
    // the message starts again at the top and is the first one counted.
    EXPECT_EQ(line(0), "no wait");
    EXPECT_EQ(messages.lines_since_more, 1);

    current_options.show_more_prompts = true;
    // The counter stands at 1 from the message above. The forced clear brings it back to 0, and
    // the prompt lines that follow must not raise it.
    mesclr(true);
    for (int i = 0; i < 3 * height(); ++i)
        mpr("Really?", MSGCH_PROMPT);
    EXPECT_EQ(messages.lines_since_more, 0);
    EXPECT_EQ(messages.window_line, height() - 1);
}

TEST_F(message_window, the_window_scrolls_at_its_last_line) {
    // Prompt lines never bring "--more--", so they are what fills the window past its end.
    for (int i = 0; i < height() + 2; ++i)
        mpr("line " + std::to_string(i), MSGCH_PROMPT);
    EXPECT_EQ(messages.window_line, height() - 1);
    EXPECT_EQ(line(0), "line 3");
    EXPECT_EQ(line(height() - 2), "line " + std::to_string(height() + 1));
    EXPECT_EQ(line(height() - 1), "");
}

TEST_F(message_window, a_delayed_clear_marks_the_next_message) {
    current_options.delay_message_clear = true;
    mpr("old");
    // With the delay on, an unforced clear leaves the old text in place and only sets
    // separator_pending. Column 1 then serves as a marker: a blank beside "old", and a dash beside
    // the first message after the clear.
    mesclr(false);
    EXPECT_TRUE(messages.separator_pending);
    EXPECT_EQ(line(0), " old");
    mpr("new", MSGCH_DANGER);
    EXPECT_EQ(line(1), "-new");
    // The dash takes the colour of the message it marks.
    EXPECT_EQ(attribute_at(1, 1), 4);
    EXPECT_FALSE(messages.separator_pending);

    // A forced clear ignores the delay: it erases the rows at once and drops a separator that is
    // still waiting.
    mesclr(true);
    EXPECT_EQ(line(0), "");
    EXPECT_EQ(messages.window_line, 0);
    EXPECT_FALSE(messages.separator_pending);
}

TEST_F(message_window, a_full_redraw_clears_a_delayed_window_and_keeps_the_notes_state) {
    mpr("kept");
    set_notes_active(true);
    // This flag is set beforehand so that its absence from the final value shows that the redraw
    // served it.
    you.redraw_status_flags = 0x1000000;
    // Stats of 0 would end the character before the panel is done.
    you.strength = you.intel = you.dex = 10;
    redraw_everything();
    EXPECT_TRUE(notes_active());
    // Without delay_message_clear the window's count stays; the panel draws every status value
    // again, which serves every flag and the whole status word; drawing strength recomputed
    // the burden, which asks for the burden row and evasion next time.
    EXPECT_NE(messages.window_line, 0);
    EXPECT_EQ(you.redraw_status_flags, 2);
    EXPECT_TRUE(you.redraw_evasion);
    EXPECT_FALSE(you.wield_change || you.redraw_hit_points || you.redraw_magic_points ||
                 you.redraw_strength || you.redraw_intelligence || you.redraw_dexterity ||
                 you.redraw_experience || you.redraw_armour_class || you.redraw_gold);
    mpr("kept");
    you = player{};

    current_options.delay_message_clear = true;
    // With the delay on, the redraw empties the window at once, where mesclr(false) would only
    // mark it for later.
    redraw_everything();
    EXPECT_EQ(line(0), "");
    EXPECT_EQ(messages.window_line, 0);
    EXPECT_TRUE(notes_active());
}

// An empty window has no old text to set apart from the next message, so the clear leaves no mark
// behind.
TEST_F(message_window, clearing_an_empty_window_sets_no_separator) {
    current_options.delay_message_clear = true;
    mesclr(false);
    EXPECT_FALSE(messages.separator_pending);
}

TEST_F(message_window, tagged_lines_show_colours_and_keep_their_tags) {
    mpr_tagged_line("a <red>red</red> word", MSGCH_TUTORIAL, 0);
    EXPECT_EQ(line(0), "a red word");
    // Text before the first tag takes the channel's colour, 5 for the tutorial. Text after the
    // closing tag falls back to 7 and not to the channel's colour, as the "w" in column 7 shows.
    EXPECT_EQ(attribute_at(1, 0), 5);
    EXPECT_EQ(attribute_at(3, 0), 4);
    EXPECT_EQ(attribute_at(7, 0), 7);
    ASSERT_EQ(messages.history.total(), 1);
    EXPECT_EQ(messages.history.at(0).text, "a <red>red</red> word");

    mpr_formatted(formatted_text::from_markup("<h>plain</h> text"), MSGCH_PLAIN, 0);
    EXPECT_EQ(line(1), "plain text");
    EXPECT_EQ(attribute_at(1, 1), 14);
    // Formatted text is stored without its markup, unlike a tagged line, whose tags stay in the
    // history.
    EXPECT_EQ(messages.history.at(1).text, "plain text");

    current_options.channels[MSGCH_TUTORIAL] = MSGCOL_MUTED;
    mpr_tagged_line("<h>hidden", MSGCH_TUTORIAL, 0);
    EXPECT_EQ(messages.history.total(), 2);
}

TEST_F(message_window, format_forms_cut_at_199_characters) {
    mpr_fmt_channel_param(MSGCH_PLAIN, 0, "%s", std::string(300, 'z').c_str());
    ASSERT_EQ(messages.history.total(), 3);
    // The text has no spaces, so cutting it into rows drops nothing and the three pieces add up to
    // the full 199. Checking the sum keeps the test free of the exact row width.
    EXPECT_EQ(messages.history.at(0).text.size() + messages.history.at(1).text.size() +
                  messages.history.at(2).text.size(),
              199u);
    mpr_fmt("%d gold", 12);
    EXPECT_EQ(messages.history.at(3).text, "12 gold");
}

TEST_F(message_window, stream_lines_print_on_their_channel) {
    create_message_streams();
    // The three pieces and the end of line make one message, not one for each piece.
    message_stream(MSGCH_DANGER) << "A " << 3 << "-headed hydra!" << std::endl;
    ASSERT_EQ(messages.history.total(), 1);
    EXPECT_EQ(messages.history.at(0).text, "A 3-headed hydra!");
    EXPECT_EQ(messages.history.at(0).channel, MSGCH_DANGER);

    // A line too long for the stream is lost as a whole. In its place a notice appears on the
    // danger channel, whatever channel the stream belongs to.
    message_stream(MSGCH_FOOD) << std::string(600, 'x');
    ASSERT_EQ(messages.history.total(), 2);
    EXPECT_EQ(messages.history.at(1).text, "oops, hit overflow");
    EXPECT_EQ(messages.history.at(1).channel, MSGCH_DANGER);

    // The stream still prints after losing a line.
    message_stream(MSGCH_FOOD) << "You are hungry." << std::endl;
    ASSERT_EQ(messages.history.total(), 3);
    EXPECT_EQ(messages.history.at(2).text, "You are hungry.");
    EXPECT_EQ(messages.history.at(2).channel, MSGCH_FOOD);

    // A channel outside 0 to 25 writes on the plain stream.
    message_stream(40) << "plain" << std::endl;
    EXPECT_EQ(messages.history.at(3).channel, MSGCH_PLAIN);
}

// A stand-in sound player on PATH that records the file it was given.
class sound_player {
public:
    // The process id in the name keeps test runs that overlap from sharing a directory.
    fs::path dir = fs::temp_directory_path() / ("quarn_msg_sound_" + std::to_string(::getpid()));
    // Member initialisers run before the constructor body, so this still reads the PATH from
    // before the change. The check is needed because a string cannot be built from the null that
    // getenv returns for an unset variable.
    std::string saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";

    sound_player() {
        fs::create_directories(dir);
        const fs::path script = dir / "paplay";
        // The script writes its first argument to a temporary file and then renames it. The final
        // name thus appears only once the content is complete, and a reader that waits for that
        // name cannot catch a half-written file.
        std::ofstream(script) << "#!/bin/sh\necho \"$1\" > \"" << (dir / "played.tmp").string() << "\"\nmv \""
                              << (dir / "played.tmp").string() << "\" \"" << (dir / "played").string()
                              << "\"\n";
        // Without execute permission the script could not be started as a command.
        fs::permissions(script, fs::perms::owner_all);
        std::ofstream(dir / "ding.wav") << "RIFF";
        // The directory comes first so that this script is found ahead of an installed player of
        // the same name. The system directories stay on the path because the script itself needs
        // mv.
        setenv("PATH", (dir.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    ~sound_player() {
        setenv("PATH", saved_path.c_str(), 1);
        fs::remove_all(dir);
    }
    // The script runs as a separate process, so this polls for its result for up to 500 times 10
    // ms, about 5 seconds. If nothing was played, the file cannot be opened and the result is an
    // empty string, which fails the comparison and does not hang the test.
    std::string played() const {
        for (int i = 0; i < 500 && !fs::exists(dir / "played"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(dir / "played");
        std::string text;
        std::getline(in, text);
        return text;
    }
};

TEST_F(message_window, a_message_matching_a_sound_pattern_plays_its_file) {
    sound_player player;
    // The full path is both what the mapping holds and what the script should receive as its first
    // argument.
    const std::string file = (player.dir / "ding.wav").string();
    current_options.sound_mappings.push_back({basic_text_pattern("*welcome*"), file});
    mpr("You hear nothing.");
    EXPECT_FALSE(fs::exists(player.dir / "played"));
    mpr("A welcome sight!");
    EXPECT_EQ(player.played(), file);
}

}  // namespace
