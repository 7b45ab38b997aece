// The real game in a real terminal (tmux) hung up on, stopped or closed in every kind of wait:
// it ends by itself, saved as it stood at its next command read, and comes back so.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "../support/item_builder.h"
#include "../support/placed_monster.h"
#include "../support/terminal_game.h"
#include "../support/terminal_session.h"
#include "items/item_kinds.h"
#include "names/feature_names.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// The game on the data of the source tree in a new server of the session's own, with the
// session's options file and the arguments; its error stream goes to a file.
bool start_in(probe_session& s, const std::string& arguments) {
    s.kill_program();
    s.tmux({"kill-server"}, false);
    for (const char* file : {"stderr", "status", "before", "after"})
        fs::remove(s.dir / file);
    s.program = quarn_game_binary;
    return s.start(80, 24, false,
                   "-dir '" + std::string(quarn_source_dir) + "/dat' -rc '" + (s.dir / "init.txt").string() + "' " +
                       arguments);
}

// Level, hit points and turn from the status panel: the game as the player sees it stand.
std::string shown_state(const std::string& screen) {
    static const std::regex parts(R"((HP: *[0-9]+/[0-9]+)|(Level [0-9]+ of the [A-Za-z]+)|(Turn: *[0-9]+))");
    std::string state;
    for (auto it = std::sregex_iterator(screen.begin(), screen.end(), parts); it != std::sregex_iterator(); ++it)
        state += (*it)[0].str() + " ";
    return state;
}

int shown_turn(const std::string& screen) {
    std::smatch m;
    static const std::regex turn(R"(Turn: *([0-9]+))");
    return std::regex_search(screen, m, turn) ? std::stoi(m[1]) : -1;
}

// What a hang-up may leave for the next start: temporaries and the commit record.
std::vector<std::string> leftovers(const fs::path& saves) {
    static const std::regex cut(R"(.*\.[A-Za-z0-9]+\.[A-Za-z0-9]{6}|.*\.commit)");
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(saves, ec))
        if (std::regex_match(entry.path().filename().string(), cut))
            found.push_back(entry.path().filename().string());
    return found;
}

// The names and sizes in the save directory.
std::string save_listing(const fs::path& saves) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(saves, ec))
        names.push_back(entry.path().string() + " " +
                        (entry.is_regular_file() ? std::to_string(entry.file_size()) : std::string("dir")));
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names)
        text += name + "\n";
    return text;
}

enum class ending { hang_up, stop_signal, session_killed };

struct hangup_case {
    const char* name;
    // The saved game the window starts on; none: a new character, Bob.
    void (*saved_game)();
    std::vector<std::string> keys;  // typed once the map is shown
    const char* waiting_at;         // shown once the keys have opened their wait
    ending how;
    std::string init_lines = "";  // for the options file
};

void PrintTo(const hangup_case& c, std::ostream* out) { *out << c.name; }

void nothing() {}

void with_a_dagger() { put_in_pack(0, make_item(ICLASS_WEAPON, WPN_DAGGER)); }

// Three more lines in the status report: with its five a player's own, past the six lines a
// window of 24 rows shows before "--more--".
void with_lasting_effects() {
    you.duration[DURATION_INSULATION] = 50;
    you.duration[DURATION_SEE_INVISIBLE] = 50;
    you.duration[DURATION_FOREWARNED] = 50;
}

void on_a_fountain() { current_level.feature_grid(you.grid_pos) = feat::blue_fountain; }

// A rest of a hundred turns passes in a few milliseconds: the player's own script, asked each
// turn whether the sleeping ally in view is safe, holds every turn a while (the script guard
// sleeps between its slices), so that the signal comes while the rest goes on.
const std::string slow_turns = "{\nfunction ch_mon_is_safe(mon, safe, moving, dist)\n"
                               "  for i = 1, 40000 do end\n  return true\nend\n}\n";

void beside_a_sleeping_ally() {
    for (int distance = 1; distance <= 3; ++distance) {
        const coord_def cell = free_cell_at(distance);
        if (cell == you.grid_pos)
            continue;
        place_test_monster(first_free_monster_slot(), MONS_GOBLIN, cell, BEH_SLEEP).attitude = ATT_FRIENDLY;
        return;
    }
}

const hangup_case hangup_cases[] = {
    {"in_play", nothing, {}, nullptr, ending::hang_up},
    {"at_more", with_lasting_effects, {"@"}, "--more--", ending::hang_up},
    {"in_the_inventory_menu", with_a_dagger, {"i"}, "Inventory:", ending::hang_up},
    {"at_a_question_without_a_default", on_a_fountain, {"q"}, "Drink from the fountain?", ending::hang_up},
    {"during_a_rest", beside_a_sleeping_ally, {"5"}, "You start searching.", ending::hang_up, slow_turns},
    {"at_the_first_command_of_a_new_character", nullptr, {}, nullptr, ending::hang_up},
    {"when_the_session_is_killed", with_a_dagger, {"i"}, "Inventory:", ending::session_killed},
    {"on_the_stop_signal", nothing, {}, nullptr, ending::stop_signal},
};

// The options after the directories: the turn shown, and the case's lines.
std::string extra_options(const std::string& lines) { return "show_turns = true\n" + lines; }

// The options file of a window without a saved game, with the directories the fixture names.
void write_options_file(const probe_session& s, const std::string& lines) {
    std::ofstream(s.dir / "init.txt") << "save_dir = " << (s.dir / "saves").string() << "/\n"
                                      << "morgue_dir = " << (s.dir / "morgue").string() << "/\n"
                                      << extra_options(lines);
}

// Waits a bounded time for the process to be gone, and kills it when it stays.
bool ends_by_itself(const probe_session& s, int pid) {
    const bool gone = s.wait_until([&] { return process_gone(pid); }, 60);
    if (!gone)
        kill(pid, SIGKILL);
    return gone;
}

class hangup_terminal : public testing::TestWithParam<hangup_case> {
protected:
    void SetUp() override { ASSERT_TRUE(tmux_available()) << "tmux is not installed"; }

    // Starts the case's game and brings it to its map; the name of the character.
    std::string start_game(const hangup_case& c) {
        if (!c.saved_game) {
            write_options_file(s, c.init_lines);
            EXPECT_TRUE(start_in(s, ""));
            EXPECT_TRUE(s.wait_for_screen("What is your name today?")) << s.screen();
            create_bob(s);
            return "Bob";
        }
        save_fixture_game(s, c.saved_game, extra_options(c.init_lines));
        EXPECT_TRUE(start_in(s, "-name Tester"));
        EXPECT_TRUE(s.wait_for_screen("Turn:")) << s.screen();
        return "Tester";
    }

    probe_session s;
};

TEST_P(hangup_terminal, the_game_is_saved_as_it_stood_and_resumes_there) {
    const hangup_case& c = GetParam();
    const std::string name = start_game(c);
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = shown_state(s.screen());
    ASSERT_NE(before.find("HP:"), std::string::npos) << s.screen();
    ASSERT_NE(before.find("Turn:"), std::string::npos) << s.screen();
    EXPECT_EQ(s.pane("#{alternate_on}"), "1");
    const int pid = s.program_pid();
    ASSERT_GT(pid, 0);
    s.keys(c.keys);
    if (c.waiting_at) {
        ASSERT_TRUE(s.wait_for_screen(c.waiting_at)) << s.screen();
    }

    if (c.how == ending::session_killed)
        s.tmux({"kill-session", "-t", "probe"}, false);
    else
        kill(pid, c.how == ending::stop_signal ? SIGTERM : SIGHUP);
    ASSERT_TRUE(ends_by_itself(s, pid)) << s.screen();

    EXPECT_EQ(read_file(s.dir / "stderr"), c.how == ending::stop_signal
                                               ? "The game was saved on the stop signal.\n"
                                               : "The game was saved when the terminal closed.\n");
    if (c.how != ending::session_killed) {
        int status = -1;
        ASSERT_TRUE(s.wait_for_end(status));
        EXPECT_EQ(status, 0);
        expect_terminal_restored(s);
    }
    EXPECT_TRUE(leftovers(s.dir / "saves").empty());

    ASSERT_TRUE(start_in(s, "-name " + name));
    ASSERT_TRUE(s.wait_for_screen("Welcome, " + name)) << s.screen();
    ASSERT_TRUE(s.wait_for_screen("Turn:")) << s.screen();
    const std::string resumed = shown_state(s.screen());
    if (c.keys == std::vector<std::string>{"5"}) {
        // The rest stopped at the hang-up, turns before its hundredth.
        EXPECT_LT(shown_turn(resumed), shown_turn(before) + 100) << resumed;
        EXPECT_EQ(resumed.substr(0, resumed.find("Turn:")), before.substr(0, before.find("Turn:")));
    } else {
        EXPECT_EQ(resumed, before);
    }
    if (!c.saved_game) {
        EXPECT_NE(resumed.find("Level 1 of the Dungeon"), std::string::npos) << resumed;
    }
    EXPECT_TRUE(leftovers(s.dir / "saves").empty());
}

INSTANTIATE_TEST_SUITE_P(every_wait, hangup_terminal, testing::ValuesIn(hangup_cases),
                         [](const testing::TestParamInfo<hangup_case>& info) { return info.param.name; });

// Before the first command read there is no game to save: a hang-up at the name ends the
// program as a fatal signal does, and nothing is written.
TEST(hangup_before_the_game, a_hang_up_at_the_name_ends_the_program_and_writes_nothing) {
    probe_session s;
    write_options_file(s, "");
    ASSERT_TRUE(start_in(s, ""));
    ASSERT_TRUE(s.wait_for_screen("What is your name today?")) << s.screen();
    const std::string saves_before = save_listing(s.dir / "saves");
    const int pid = s.program_pid();
    ASSERT_GT(pid, 0);
    kill(pid, SIGHUP);
    ASSERT_TRUE(ends_by_itself(s, pid)) << s.screen();
    int status = -1;
    ASSERT_TRUE(s.wait_for_end(status));
    EXPECT_EQ(status, 128 + SIGHUP);
    expect_terminal_restored(s);
    EXPECT_EQ(save_listing(s.dir / "saves"), saves_before);
    // The shell names the signal; the game itself says nothing.
    EXPECT_EQ(read_file(s.dir / "stderr").find("saved"), std::string::npos);
}

}  // namespace
