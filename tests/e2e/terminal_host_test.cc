// The terminal host on a real terminal: a small program that uses it runs inside tmux
// (its own server socket, a detached session of a fixed size), is typed at and read back.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/build_paths.h"
#include "../support/door_and_pillar_level.h"
#include "../support/child_process.h"
#include "../support/ending_child.h"
#include "../support/game_fight.h"
#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/placed_monster.h"
#include "../support/quiet_level.h"
#include "../support/temp_directory.h"
#include "../support/terminal_game.h"
#include "../support/terminal_session.h"
#include "items/floor_item_copy.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "magic/spell_letters.h"
#include "religion/ability_use.h"
#include "travel/stash_store.h"
#include "names/ability_type.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "world/terrain_features.h"
#include "world/monster_type_ids.h"
#include "ui/console/console.h"
#include "ui/view_geometry.h"

namespace fs = std::filesystem;

namespace {

class terminal_host_run : public testing::Test {
protected:
    void SetUp() override {
        // scripts/install-deps installs tmux, so its absence is a fault of the machine.
        ASSERT_TRUE(tmux_available()) << "tmux is not installed";
    }

    // Starts the probe and waits for its first screen.
    void start(probe_session& s, int columns = 80, int rows = 24) {
        ASSERT_TRUE(s.start(columns, rows));
        ASSERT_TRUE(s.wait_for_row(6, "keys=0 last=0 .")) << s.screen();
    }
};

struct terminal_key_case {
    const char* key;  // as tmux names it
    int code;
};

const terminal_key_case terminal_key_cases[] = {
    {"Up", 130},      {"Down", 131},    {"Left", 132},     {"Right", 133},   {"IC", 134},
    {"Home", 135},    {"End", 136},     {"KP5", 137},      {"PPage", 138},   {"NPage", 139},
    {"S-Up", 140},    {"S-Left", 142},  {"S-Home", 145},   {"S-NPage", 149}, {"C-Up", 150},
    {"C-Right", 153}, {"C-End", 156},   {"C-S-Down", 151}, {"M-Up", 130},    {"DC", 129},
    {"C-DC", 814},    {"F1", 368},      {"F5", 372},       {"F12", 379},     {"S-F1", 1392},
    {"C-F2", 881},    {"Escape", 27},   {"Enter", 13},     {"BSpace", 8},    {"Tab", 9},
    {"C-c", 3},       {"C-s", 19},      {"C-q", 17},       {"C-z", 26},      {"C-v", 22},
    {"C-o", 15},      {"C-y", 25},      {"C-p", 16},       {"C-Space", 800}, {"a", 'a'},
    {"Z", 'Z'},       {"~", '~'},       {"M-a", 'a'},
    // The keypad, as the console reports it with Num Lock off.
    {"KP8", 130},     {"KP2", 131},     {"KP4", 132},      {"KP6", 133},     {"KP0", 134},
    {"KP7", 135},     {"KP1", 136},     {"KP9", 138},      {"KP3", 139},     {"KP.", 129},
    {"KPEnter", 13},  {"KP/", '/'},     {"KP*", '*'},      {"KP-", '-'},     {"KP+", '+'},
};

TEST_F(terminal_host_run, keys_arrive_as_game_codes) {
    probe_session s;
    start(s);
    // A lone Escape waits only this long for the rest of a sequence.
    const std::string delay = s.row(4);
    ASSERT_EQ(delay.rfind("escdelay=", 0), 0u) << delay;
    EXPECT_LE(std::stoi(delay.substr(9)), 100);

    int count = 0;
    for (const auto& c : terminal_key_cases) {
        SCOPED_TRACE(c.key);
        s.keys({c.key});
        ++count;
        const std::string want = "keys=" + std::to_string(count) + " last=" + std::to_string(c.code) + " .";
        EXPECT_TRUE(s.wait_for_row(6, "keys=" + std::to_string(count) + " ")) << s.row(6);
        EXPECT_EQ(s.row(6), want);
    }
}

// Raw bytes as a terminal might send them: each bad byte or unknown sequence costs only
// itself, an Escape typed apart from the next key stays an Escape, and nothing reaches
// the screen through the error stream.
TEST_F(terminal_host_run, bad_bytes_and_unknown_sequences_cost_only_themselves) {
    probe_session s;
    start(s);
    const struct {
        const char* name;
        std::vector<std::string> hex;
    } cases[] = {
        {"unknown key", {"1b", "5b", "39", "39", "7e"}},
        {"focus report", {"1b", "5b", "49"}},
        {"paste markers", {"1b", "5b", "32", "30", "30", "7e", "1b", "5b", "32", "30", "31", "7e"}},
        {"stray continuation byte", {"80"}},
        {"lone lead byte", {"c3"}},
        {"impossible byte", {"ff"}},
        {"truncated character", {"e2", "96"}},
        {"control string", {"1b", "5d", "31", "31", "3b", "78", "07"}},
    };
    int count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"-H"};
        args.insert(args.end(), c.hex.begin(), c.hex.end());
        s.keys(args);
        s.keys({"b"});
        ++count;
        EXPECT_TRUE(s.wait_for_row(6, "keys=" + std::to_string(count) + " last=98 .")) << s.row(6);
    }
    s.keys({"Escape"});
    s.keys({"c"});
    count += 2;
    EXPECT_TRUE(s.wait_for_row(6, "keys=" + std::to_string(count) + " last=99 .")) << s.row(6);
    s.keys({"!", "q"});
    int status = -1;
    ASSERT_TRUE(s.wait_for_end(status)) << s.screen();
    EXPECT_EQ(read_file(s.dir / "stderr"), "");
}

TEST_F(terminal_host_run, the_mouse_is_captured_only_while_the_game_asks_for_it) {
    probe_session s;
    start(s);
    EXPECT_EQ(s.pane("#{mouse_any_flag}"), "0");
    // A line read leaves it off.
    s.keys({"!", "l"});
    ASSERT_TRUE(s.wait_for_row(9, ">")) << s.screen();
    s.keys({"Enter"});
    ASSERT_TRUE(s.wait_for_row(7, "line=|")) << s.screen();
    EXPECT_EQ(s.pane("#{mouse_any_flag}"), "0");
    s.keys({"!", "m"});
    EXPECT_TRUE(s.wait_until([&] { return s.pane("#{mouse_any_flag}") == "1"; }));
    s.keys({"!", "m"});
    EXPECT_TRUE(s.wait_until([&] { return s.pane("#{mouse_any_flag}") == "0"; }));
}

TEST_F(terminal_host_run, the_title_is_set_under_term_screen) {
    probe_session s("screen");
    start(s);
    EXPECT_EQ(s.pane("#{pane_title}"), console_game_title);
    s.keys({"!", "q"});
    int status = -1;
    ASSERT_TRUE(s.wait_for_end(status)) << s.screen();
    EXPECT_EQ(status, 0);
    expect_terminal_restored(s);
}

// The SGR colour state after each printed character of one captured row.
struct sgr_cell {
    char32_t ch = 0;
    int fg = -1;  // 0-15 as the terminal numbers them, -1 the default
    int bg = -1;
};

// A captured screen row by row; colours carry on from one row to the next, as the
// capture writes only their changes.
std::vector<std::vector<sgr_cell>> parse_sgr_screen(const std::string& row) {
    std::vector<std::vector<sgr_cell>> rows(1);
    int fg = -1;
    int bg = -1;
    for (std::size_t i = 0; i < row.size();) {
        if (row[i] == '\n') {
            rows.emplace_back();
            ++i;
            continue;
        }
        if (row[i] == '\033' && i + 1 < row.size() && row[i + 1] == '[') {
            const std::size_t end = row.find('m', i);
            if (end == std::string::npos)
                break;
            std::vector<int> params;
            std::stringstream s(row.substr(i + 2, end - i - 2));
            for (std::string p; std::getline(s, p, ';');)
                params.push_back(p.empty() ? 0 : std::stoi(p));
            if (params.empty())
                params.push_back(0);
            for (std::size_t k = 0; k < params.size(); ++k) {
                const int p = params[k];
                if (p == 0) {
                    fg = bg = -1;
                } else if (p >= 30 && p <= 37) {
                    fg = p - 30;
                } else if (p >= 90 && p <= 97) {
                    fg = p - 90 + 8;
                } else if (p >= 40 && p <= 47) {
                    bg = p - 40;
                } else if (p >= 100 && p <= 107) {
                    bg = p - 100 + 8;
                } else if (p == 39) {
                    fg = -1;
                } else if (p == 49) {
                    bg = -1;
                } else if ((p == 38 || p == 48) && k + 2 < params.size() && params[k + 1] == 5) {
                    (p == 38 ? fg : bg) = params[k + 2];
                    k += 2;
                }
            }
            i = end + 1;
            continue;
        }
        // One UTF-8 character.
        const auto b = static_cast<unsigned char>(row[i]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : b & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < row.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(row[i + static_cast<std::size_t>(k)]) & 0x3F);
        rows.back().push_back({c, fg, bg});
        i += static_cast<std::size_t>(length);
    }
    return rows;
}

TEST_F(terminal_host_run, glyphs_colours_and_the_title_show_while_it_runs) {
    probe_session s;
    start(s);
    EXPECT_EQ(s.row(2), "glyphs:░▒▓█╔═╗║╚╝☺♥▲απ£°√⌂");
    EXPECT_EQ(s.pane("#{pane_title}"), console_game_title);

    // Console colour c (blue 1, green 2, cyan 3, red 4, ...) in the terminal's order.
    const int terminal_colour[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    const auto rows = parse_sgr_screen(s.screen(true));
    ASSERT_GE(rows.size(), 3u);
    const std::vector<sgr_cell>& cells = rows[2];
    ASSERT_GE(cells.size(), 26u);
    for (int c = 0; c < 16; ++c) {
        SCOPED_TRACE(c);
        const sgr_cell& cell = cells[static_cast<std::size_t>(8 + c)];
        EXPECT_EQ(cell.ch, static_cast<char32_t>('A' + c));
        EXPECT_EQ(cell.fg, terminal_colour[c]);
        EXPECT_EQ(cell.bg, 0);
    }
    // White on blue, yellow on red.
    EXPECT_EQ(cells[24].ch, U'W');
    EXPECT_EQ(cells[24].fg, 15);
    EXPECT_EQ(cells[24].bg, 4);
    EXPECT_EQ(cells[25].ch, U'Y');
    EXPECT_EQ(cells[25].fg, 11);
    EXPECT_EQ(cells[25].bg, 1);
}

TEST_F(terminal_host_run, a_resize_reaches_the_game) {
    probe_session s;
    start(s);
    EXPECT_EQ(s.row(5), "size=80x24");
    s.tmux({"resize-window", "-t", "probe", "-x", "100", "-y", "30"});
    // The resize is picked up by the next cycle, after the next key.
    s.keys({"z"});
    EXPECT_TRUE(s.wait_for_row(5, "size=100x30")) << s.screen();
}

TEST_F(terminal_host_run, line_reads_are_edited_with_echo) {
    probe_session s;
    start(s);
    s.keys({"!", "l"});
    // The capture drops trailing blanks.
    ASSERT_TRUE(s.wait_for_row(9, ">")) << s.screen();
    s.keys({"h", "e", "l", "l", "p"});
    EXPECT_TRUE(s.wait_for_row(9, "> hellp")) << s.screen();
    s.keys({"BSpace", "o", "Left", "Left", "X", "End", "!", "Enter"});
    EXPECT_TRUE(s.wait_for_row(7, "line=helXlo!|")) << s.screen();
    // Back to keys: the next one is counted again.
    s.keys({"k"});
    EXPECT_TRUE(s.wait_for_row(6, "keys=1 last=107 .")) << s.screen();
}

struct exit_case {
    const char* name;
    std::vector<std::string> keys;  // empty: a signal from outside
    int signal;
    int status;  // -1: any failure
};

TEST_F(terminal_host_run, the_terminal_is_restored_on_every_way_out) {
    const exit_case cases[] = {
        {"normal end", {"!", "q"}, 0, 0},
        {"exit without shutdown", {"!", "x"}, 0, 3},
        {"fatal exit", {"!", "f"}, 0, 1},
        {"segmentation fault", {"!", "s"}, 0, -1},
        {"abort", {"!", "a"}, 0, 128 + SIGABRT},
        {"termination", {}, SIGTERM, 128 + SIGTERM},
        {"hang-up", {}, SIGHUP, 128 + SIGHUP},
        {"quit", {}, SIGQUIT, 128 + SIGQUIT},
        {"illegal instruction", {}, SIGILL, 128 + SIGILL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        probe_session s;
        start(s);
        if (c.keys.empty()) {
            const int pid = s.probe_pid();
            ASSERT_GT(pid, 0) << s.screen();
            kill(pid, c.signal);
        } else {
            s.keys(c.keys);
        }
        int status = -1;
        ASSERT_TRUE(s.wait_for_end(status)) << s.screen();
        if (c.status >= 0)
            EXPECT_EQ(status, c.status);
        else
            EXPECT_NE(status, 0);
        expect_terminal_restored(s);
    }
}

TEST_F(terminal_host_run, a_terminal_that_goes_away_ends_the_program_even_when_hang_ups_are_ignored) {
    probe_session s;
    ASSERT_TRUE(s.start(80, 24, false, "ignore-hangup"));
    ASSERT_TRUE(s.wait_for_row(6, "keys=0 last=0 .")) << s.screen();
    const int pid = s.probe_pid();
    ASSERT_GT(pid, 0) << s.screen();
    const int server = std::atoi(s.pane("#{pid}").c_str());
    ASSERT_GT(server, 0);
    s.tmux({"kill-server"}, false);
    // A loaded machine may leave the server up for a while: the terminal goes away for
    // certain once the server itself is gone.
    if (!s.wait_until([&] { return process_gone(server); }, 5))
        kill(server, SIGKILL);
    const bool gone = s.wait_until([&] { return process_gone(pid); }, 60);
    if (!gone)
        kill(pid, SIGKILL);
    EXPECT_TRUE(gone);
    // Not one error report per failed read.
    EXPECT_LT(fs::file_size(s.dir / "stderr"), 1000u);
}

TEST_F(terminal_host_run, without_a_terminal_the_start_fails_and_leaves_the_terminal_alone) {
    probe_session s;
    ASSERT_TRUE(s.start(80, 24, true));
    int status = -1;
    ASSERT_TRUE(s.wait_for_end(status)) << s.screen();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(read_file(s.dir / "stderr"),
              "Could not initialise dazi32d console support. "
              "The game needs a terminal on its standard input and output.\n");
    EXPECT_EQ(read_file(s.dir / "before"), read_file(s.dir / "after"));
    EXPECT_EQ(s.pane("#{pane_title}"), "shell title");
    EXPECT_EQ(s.pane("#{alternate_on}"), "0");
}

TEST(terminal_host, without_standard_input_or_output_terminals_no_host_opens) {
    const child_run r = run_program({quarn_console_probe});
    ASSERT_TRUE(WIFEXITED(r.status));
    EXPECT_EQ(WEXITSTATUS(r.status), 1);
    EXPECT_EQ(r.err,
              "Could not initialise dazi32d console support. "
              "The game needs a terminal on its standard input and output.\n");
    EXPECT_EQ(r.out, "");
}

}  // namespace

TEST_F(terminal_host_run, the_game_draws_its_first_screen_answers_keys_and_restores_the_terminal) {
    probe_session s;
    ASSERT_NO_FATAL_FAILURE(start_game(s));
    EXPECT_EQ(s.pane("#{alternate_on}"), "1");
    ASSERT_NO_FATAL_FAILURE(create_bob(s));
    EXPECT_NE(s.screen().find('@'), std::string::npos) << s.screen();
    s.keys({"V"});
    ASSERT_TRUE(s.wait_for_screen("This is Dungeon Quarn Emberwell Hex 0.3-3")) << s.screen();
    s.keys({"Q"});
    ASSERT_TRUE(s.wait_for_screen("Are you sure you want to quit")) << s.screen();
    s.keys({"yes", "Enter"});
    int status = -1;
    ASSERT_NO_FATAL_FAILURE(press_enter_to_the_end(s, status));
    EXPECT_EQ(status, 0) << read_file(s.dir / "stderr");
    expect_terminal_restored(s);
    EXPECT_TRUE(fs::exists(s.dir / "saves" / "scores"));
}

// A game as a player meets it: -plain keeps the map plain, a control string sent to the
// terminal (here a title with an "x" in it, the look key) is no key, "O" shows the overview
// and the farewell stays readable once the terminal is back.
TEST_F(terminal_host_run, a_plain_game_ignores_control_strings_and_says_farewell_on_the_terminal) {
    probe_session s;
    s.errors_on_terminal = true;
    ASSERT_NO_FATAL_FAILURE(start_game(s, "-plain"));
    ASSERT_NO_FATAL_FAILURE(create_bob(s));
    const std::string map = s.screen();
    EXPECT_NE(map.find('.'), std::string::npos) << map;
    // The extended glyphs (walls, floor, water) would reach the terminal as UTF-8.
    EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        << map;

    s.keys({"-H", "1b", "5d", "32", "3b", "78", "20", "6d", "61", "72", "6b", "73", "07"});
    s.keys({"-H", "1b", "5d", "31", "31", "3b", "78", "1b", "5c"});
    s.keys({"V"});
    ASSERT_TRUE(s.wait_for_screen("This is Dungeon Quarn Emberwell Hex 0.3-3")) << s.screen();
    EXPECT_EQ(s.screen().find("Unknown command"), std::string::npos) << s.screen();

    s.keys({"O"});
    ASSERT_TRUE(s.wait_for_screen("Overview of the Dungeon")) << s.screen();
    s.keys({"Escape"});
    ASSERT_TRUE(s.wait_until([&] { return s.screen().find("Overview of the Dungeon") == std::string::npos; }))
        << s.screen();

    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Bob!");
}

TEST_F(terminal_host_run, leaving_character_creation_says_goodbye_on_the_terminal) {
    probe_session s;
    s.errors_on_terminal = true;
    ASSERT_NO_FATAL_FAILURE(start_game(s));
    s.keys({"Bob", "Enter"});
    ASSERT_TRUE(s.wait_for_screen("Which one?")) << s.screen();
    s.keys({"X"});
    expect_farewell_after_the_end(s, "Goodbye!");
}

// Ctrl-W on a real terminal: the player sets waypoint 4 and sees it listed the next time.
TEST_F(terminal_host_run, a_player_sets_a_waypoint_with_ctrl_w_and_sees_it_listed) {
    probe_session s;
    s.errors_on_terminal = true;
    ASSERT_NO_FATAL_FAILURE(start_game(s));
    ASSERT_NO_FATAL_FAILURE(create_bob(s));
    s.keys({"C-w"});
    ASSERT_TRUE(s.wait_for_screen("Assign waypoint to what number? (0-9)")) << s.screen();
    s.keys({"4"});
    s.keys({"C-w"});
    ASSERT_TRUE(s.wait_for_screen("(0-9, D - delete waypoint)")) << s.screen();
    EXPECT_NE(s.screen().find("Existing waypoints:"), std::string::npos) << s.screen();
    EXPECT_NE(s.screen().find("(4) D:1"), std::string::npos) << s.screen();
    s.keys({"Escape"});
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Bob!");
}

// Ctrl-F on a real terminal: a search for darts the tracker remembers opens the results
// menu, whose '?' switches it to examine mode.
TEST_F(terminal_host_run, a_stash_search_shows_its_results_menu_on_the_terminal) {
    probe_session s;
    ASSERT_NO_FATAL_FAILURE(resume_fixture_game(s, [] {
        item_record darts = make_item(ICLASS_MISSILE, MI_DART, {IFLAG_FULLY_KNOWN});
        darts.quantity = 12;
        // A cell out of sight, which the loaded game does not look at again.
        stash_record pile;
        pile.x = pile.y = 3;
        pile.abs_pos = 3 * hex_array_size + 3;
        pile.items = {darts};
        stash_tracker.current_level().stashes.emplace(pile.abs_pos, pile);
    }));
    s.keys({"C-f"});
    ASSERT_TRUE(s.wait_for_screen("Search for what [press . for all items on level]?")) << s.screen();
    s.keys({"dart", "Enter"});
    ASSERT_TRUE(s.wait_for_row(1, "1 match (x - travel; ? - examine)")) << s.screen();
    EXPECT_TRUE(s.wait_for_row(2, "a - [D:1] 12 +0 darts")) << s.screen();
    s.keys({"?"});
    ASSERT_TRUE(s.wait_for_row(1, "1 match (x - examine)")) << s.screen();
    s.keys({"Escape"});
    ASSERT_TRUE(s.wait_until([&] { return s.screen().find("1 match") == std::string::npos; })) << s.screen();
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Tester!");
}

namespace {

// The text of the screen row that holds needle, from needle to the row's end; empty when none.
std::string rest_of_row_with(const probe_session& s, const std::string& needle) {
    for (const std::string& line : split_lines(s.screen()))
        if (const std::size_t at = line.find(needle); at != std::string::npos)
            return line.substr(at + needle.size());
    return "";
}

}  // namespace

TEST_F(terminal_host_run, the_inventory_and_the_pickup_answer_their_keys) {
    probe_session s;
    ASSERT_NO_FATAL_FAILURE(start_game(s));
    ASSERT_NO_FATAL_FAILURE(create_bob(s));
    s.keys({"i"});
    ASSERT_TRUE(s.wait_for_screen("Inventory: ")) << s.screen();
    EXPECT_NE(s.screen().find("/52 slots)"), std::string::npos) << s.screen();
    EXPECT_NE(s.screen().find("Hand Weapons"), std::string::npos) << s.screen();
    s.keys({"Escape"});
    ASSERT_TRUE(s.wait_until([&] { return s.screen().find("Inventory: ") == std::string::npos; })) << s.screen();

    s.keys({","});
    ASSERT_TRUE(s.wait_for_screen("There are no items here.")) << s.screen();

    // The weapon in slot a goes down and comes back up under its letter.
    s.keys({"d"});
    ASSERT_TRUE(s.wait_for_screen("Drop what?")) << s.screen();
    s.keys({"a", "Enter"});
    ASSERT_TRUE(s.wait_for_screen("You drop ")) << s.screen();
    std::string dropped = rest_of_row_with(s, "You drop ");
    dropped = dropped.substr(0, dropped.find('.'));
    ASSERT_FALSE(dropped.empty()) << s.screen();
    s.keys({","});
    ASSERT_TRUE(s.wait_for_screen("a - " + dropped)) << s.screen();
}

// A saved game of the fixture character with a goblin of the behaviour and hit points beside
// it, as a run of the program leaves it, taken up by the real game on the terminal; the
// direction key towards the goblin.
namespace {
char resume_beside_a_goblin(probe_session& s, int behaviour, int hit_points) {
    resume_fixture_game(s, [&] {
        const direction_key* towards = key_towards_free_floor();
        if (!towards)
            _exit(3);
        const coord_def cell = (hex_pos(you.grid_pos) + towards->direction).cell;
        monsters& goblin = place_test_monster(first_free_monster_slot(), MONS_GOBLIN, cell, behaviour);
        if (hit_points > 0)
            goblin.hit_points = goblin.max_hit_points = hit_points;
        std::ofstream(s.dir.string() + "/key") << towards->key;
    });
    return fs::exists(s.dir / "key") ? read_file(s.dir / "key").at(0) : '\0';
}
}  // namespace

// An awake goblin and the player fight.
TEST_F(terminal_host_run, a_goblin_and_the_player_fight_on_the_terminal) {
    probe_session s;
    const char attack_key = resume_beside_a_goblin(s, BEH_SEEK, 60);
    ASSERT_FALSE(HasFatalFailure());
    const auto fought = [&] {
        const std::string screen = s.screen();
        for (const char* text : {"You hit the goblin", "You miss the goblin", "The goblin hits you",
                                 "The goblin misses you", "You kill the goblin!"})
            if (screen.find(text) != std::string::npos)
                return true;
        return false;
    };
    for (int i = 0; i < 5 && !fought(); ++i) {
        s.keys({std::string(1, attack_key)});
        s.wait_until(fought, 2);
    }
    EXPECT_TRUE(fought()) << s.screen();
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Tester!");
}

// E on the real binary: empty hands are told so, then a crystal ball carried in the saved game
// is wielded and gazed into by a player without Evocations.
TEST_F(terminal_host_run, a_player_evokes_a_crystal_ball_on_the_terminal) {
    probe_session s;
    resume_fixture_game(s, [&] {
        const item_record& ball = put_in_pack(0, make_item(ICLASS_MISC, MISC_CRYSTAL_BALL_OF_ENERGY));
        you.equipment[EQ_WEAPON] = -1;
        you.skills[SKILL_EVOCATIONS] = 0;
        std::ofstream(s.dir.string() + "/key") << static_cast<char>(ball.pack_letter);
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(fs::exists(s.dir / "key"));
    s.keys({"E"});
    ASSERT_TRUE(s.wait_for_screen("You aren't wielding anything!")) << s.screen();
    s.keys({"w", read_file(s.dir / "key").substr(0, 1)});
    ASSERT_TRUE(s.wait_for_screen("crystal ball")) << s.screen();
    s.keys({"E"});
    ASSERT_TRUE(s.wait_for_screen("You gaze into the crystal ball.")) << s.screen();
    EXPECT_TRUE(s.wait_for_screen("You feel dopey.")) << s.screen();
    EXPECT_TRUE(s.wait_for_screen("Int: 9")) << s.screen();
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Tester!");
}

// The player steps onto an altar built beside it in the saved game, prays, and joins its god
// on the real binary.
TEST_F(terminal_host_run, a_player_joins_okawaru_at_an_altar_on_the_terminal) {
    probe_session s;
    resume_fixture_game(s, [&] {
        const direction_key* towards = key_towards_free_floor();
        if (!towards)
            _exit(3);
        const coord_def cell = (hex_pos(you.grid_pos) + towards->direction).cell;
        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(altar_for_god(GOD_OKAWARU));
        std::ofstream(s.dir.string() + "/key") << towards->key;
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(fs::exists(s.dir / "key"));
    s.keys({read_file(s.dir / "key").substr(0, 1)});
    s.keys({"p"});
    ASSERT_TRUE(s.wait_for_screen("You kneel at the altar of Okawaru.")) << s.screen();
    // The god's screen comes before the question.
    s.keys({"Space"});
    ASSERT_TRUE(s.wait_for_screen("Favour - Okawaru is neutral towards you.")) << s.screen();
    const auto asked = [&] { return s.screen().find("Do you wish to join this religion?") != std::string::npos; };
    for (int i = 0; i < 3 && !asked(); ++i) {
        s.keys({"Space"});
        s.wait_until(asked, 2);
    }
    ASSERT_TRUE(asked()) << s.screen();
    s.keys({"y"});
    ASSERT_TRUE(s.wait_for_screen("Are you sure?")) << s.screen();
    s.keys({"Y"});
    ASSERT_TRUE(s.wait_for_screen("Okawaru welcomes you!")) << s.screen();
    s.keys({"Space"});
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Tester!");
}

// A follower of Okawaru presses '^' and reads the god's screen: heading, title, standing and powers.
TEST_F(terminal_host_run, a_follower_sees_the_religion_screen_on_the_terminal) {
    probe_session s;
    resume_fixture_game(s, [] {
        you.religion = GOD_OKAWARU;
        you.piety = 50;
        you.worshipped[GOD_OKAWARU] = 1;
    });
    ASSERT_FALSE(HasFatalFailure());
    s.keys({"^"});
    ASSERT_TRUE(s.wait_for_screen("Favour - Okawaru is most pleased with you.")) << s.screen();
    const std::string screen = s.screen();
    EXPECT_NE(screen.find("Religion"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Title - Deacon"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Okawaru is the god of battle"), std::string::npos) << screen;
    EXPECT_NE(screen.find("You can give your body great, but temporary strength."), std::string::npos) << screen;
    EXPECT_NE(screen.find("You can sacrifice corpses by dissecting them during prayer."), std::string::npos)
        << screen;
    s.keys({"Space"});
    ASSERT_TRUE(s.wait_for_screen("HP:")) << s.screen();
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Tester!");
}

// The real game shows the full description of a sleeping goblin beside the player when the
// player looks at it and presses 'v'.
TEST_F(terminal_host_run, a_player_reads_a_goblins_description_on_the_terminal) {
    probe_session s;
    const std::string look_key(1, resume_beside_a_goblin(s, BEH_SLEEP, 0));
    ASSERT_FALSE(HasFatalFailure());
    s.keys({"x", look_key, "v"});
    ASSERT_TRUE(s.wait_for_screen("A small, grey-skinned humanoid with pointed ears")) << s.screen();
    EXPECT_NE(s.screen().find("A goblin"), std::string::npos) << s.screen();
    s.keys({"Space"});
    ASSERT_TRUE(s.wait_for_screen("HP:")) << s.screen();
    s.keys({"Escape"});
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Tester!");
}

// The real game shows the description of an item lying under the player when the player
// looks and presses 'v'.
TEST_F(terminal_host_run, a_player_reads_an_items_description_from_the_look_on_the_terminal) {
    probe_session s;
    resume_fixture_game(s, [] {
        item_record sword = make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {IFLAG_FULLY_KNOWN});
        if (!copy_item_to_grid(sword, you.grid_pos.x, you.grid_pos.y, 1, false))
            _exit(3);
    });
    ASSERT_FALSE(HasFatalFailure());
    s.keys({"x", "v"});
    ASSERT_TRUE(s.wait_for_screen("A sword with a long, straight blade.")) << s.screen();
    EXPECT_NE(s.screen().find("It weighs around 16.0 aum."), std::string::npos) << s.screen();
    EXPECT_NE(s.screen().find("It falls into the 'long swords' category."), std::string::npos) << s.screen();
    s.keys({"Space"});
    ASSERT_TRUE(s.wait_for_screen("HP:")) << s.screen();
    s.keys({"Escape"});
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Tester!");
}

// A player opens the skill screen, the mutation page and the status report on a real terminal.
TEST_F(terminal_host_run, a_player_sees_the_skill_and_mutation_screens_and_the_status_report) {
    probe_session s;
    s.errors_on_terminal = true;
    ASSERT_NO_FATAL_FAILURE(start_game(s));
    ASSERT_NO_FATAL_FAILURE(create_bob(s));
    s.keys({"m"});
    ASSERT_TRUE(s.wait_for_screen("unallocated experience.")) << s.screen();
    EXPECT_NE(s.screen().find("+ Fighting"), std::string::npos) << s.screen();
    EXPECT_NE(s.screen().find("Press the letter of a skill"), std::string::npos) << s.screen();
    s.keys({"Escape"});
    ASSERT_TRUE(s.wait_until([&] { return s.screen().find("unallocated experience.") == std::string::npos; }))
        << s.screen();
    s.keys({"A"});
    ASSERT_TRUE(s.wait_for_screen("Innate Abilities, Weirdness & Mutations")) << s.screen();
    EXPECT_NE(s.screen().find("You are rather mundane."), std::string::npos) << s.screen();
    s.keys({"Escape"});
    ASSERT_TRUE(s.wait_until([&] { return s.screen().find("Innate Abilities") == std::string::npos; }))
        << s.screen();
    s.keys({"@"});
    ASSERT_TRUE(s.wait_for_screen("You are alive.")) << s.screen();
    ASSERT_TRUE(s.wait_for_screen("stealthy.")) << s.screen();
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Bob!");
}

// An orc behind a closed door comes to a player who waits, on a real terminal.
TEST_F(terminal_host_run, an_orc_opens_the_door_and_comes_round_the_pillar_on_the_terminal) {
    probe_session s;
    ASSERT_NO_FATAL_FAILURE(resume_fixture_game(s, [] {
        const two_rooms rooms(you.grid_pos);
        rooms.build();
        you.hp = you.hp_max = 500;
        monsters& orc = place_test_monster(0, MONS_ORC, rooms.side_room, BEH_SEEK);
        orc.foe = FOE_PLAYER;
        orc.target_x = static_cast<unsigned char>(you.grid_pos.x);
        orc.target_y = static_cast<unsigned char>(you.grid_pos.y);
    }));
    const auto arrived = [&] {
        const std::string screen = s.screen();
        return screen.find("The orc hits you") != std::string::npos ||
               screen.find("The orc misses you") != std::string::npos;
    };
    for (int i = 0; i < 30 && !arrived(); ++i) {
        s.keys({"s"});
        s.wait_until(arrived, 1);
    }
    EXPECT_TRUE(arrived()) << s.screen();
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Tester!");
}

// Ctrl-O on a real terminal: the saved first level of the fixture game, without monsters or
// traps, is explored by the real game, a press of Ctrl-O after each stop for a discovery.
// Wandering monsters that arrive meanwhile and stand in view end the exploring too, with the
// warning for one monster or the one for several.
TEST_F(terminal_host_run, the_player_explores_the_level_with_ctrl_o) {
    probe_session s;
    ASSERT_NO_FATAL_FAILURE(resume_fixture_game(s, [] { clear_monsters_and_traps(); }, "travel_delay = 0\n"));
    const auto finished = [&] {
        const std::string screen = s.screen();
        return screen.find("Done exploring.") != std::string::npos ||
               screen.find("Partly explored, can't reach some") != std::string::npos ||
               (screen.find("Not with ") != std::string::npos && screen.find(" in view!") != std::string::npos) ||
               screen.find("Not with these monsters around!") != std::string::npos;
    };
    bool found_something = false;
    for (int presses = 0; presses < 80 && !finished(); ++presses) {
        s.keys({"C-o"});
        s.wait_until([&] { return finished() || s.screen().find("Found ") != std::string::npos; }, 3);
        found_something = found_something || s.screen().find("Found ") != std::string::npos;
    }
    EXPECT_TRUE(finished()) << s.screen();
    EXPECT_TRUE(found_something);
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Tester!");
}


// The fire command on a real terminal: the targeting cursor walks onto a goblin two cells
// away, stands where its glyph is drawn, and Enter on it sends a dart.
TEST_F(terminal_host_run, a_player_fires_a_dart_with_the_targeting_cursor) {
    probe_session s;
    ASSERT_NO_FATAL_FAILURE(resume_fixture_game(
        s,
        [&] {
            const direction_key* lane = key_towards_free_floor();
            if (!lane)
                _exit(3);
            // The second cell of the lane is made floor too, so the goblin stands in the open.
            const coord_def cell = (hex_pos(you.grid_pos) + lane->direction * 2).cell;
            current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(67);
            if (current_level.monster_grid(cell) != NO_MONSTER)
                _exit(4);
            monsters& goblin = place_test_monster(first_free_monster_slot(), MONS_GOBLIN, cell, BEH_SLEEP);
            goblin.hit_points = goblin.max_hit_points = 60;
            item_record darts = make_item(ICLASS_MISSILE, MI_DART);
            darts.quantity = 5;
            put_in_pack(10, darts);
            std::ofstream(s.dir.string() + "/key") << lane->key;
        },
        "default_target = false\n"));
    const std::string lane_key(1, read_file(s.dir / "key").at(0));
    s.keys({"f"});
    ASSERT_TRUE(s.wait_for_screen("Firing: k - 5 darts")) << s.screen();
    ASSERT_TRUE(s.wait_for_screen("Aim")) << s.screen();
    s.keys({lane_key, lane_key});
    // The goblin's glyph is drawn where the cursor now stands.
    const auto cursor_on_goblin = [&] {
        const auto lines = split_lines(s.screen());
        const int x = std::atoi(s.pane("#{cursor_x}").c_str());
        const int y = std::atoi(s.pane("#{cursor_y}").c_str());
        if (y >= static_cast<int>(lines.size()))
            return false;
        // Columns count characters: the map's glyphs arrive as several UTF-8 bytes each.
        int column = 0;
        for (const char c : lines[static_cast<std::size_t>(y)]) {
            if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
                continue;
            if (column++ == x)
                return c == 'g';
        }
        return false;
    };
    EXPECT_TRUE(s.wait_until(cursor_on_goblin, 3)) << s.screen() << s.pane("#{cursor_x},#{cursor_y}");
    s.keys({"Enter"});
    ASSERT_TRUE(s.wait_for_screen("You throw a dart.")) << s.screen();
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Tester!");
}

namespace {

// A player asks for a spell, opens the spell list with '?' and switches its view with '!'.
TEST_F(terminal_host_run, the_cast_prompt_opens_the_spell_list_on_the_terminal) {
    probe_session s;
    ASSERT_NO_FATAL_FAILURE(resume_fixture_game(s, [] {
        add_known_spell(5);  // Magic Dart
        you.magic_points = you.max_magic_points = 5;
    }));
    s.keys({"Z"});
    ASSERT_TRUE(s.wait_for_screen("Cast which spell ([?*] list)?")) << s.screen();
    s.keys({"?"});
    ASSERT_TRUE(s.wait_for_screen("Your Spells")) << s.screen();
    EXPECT_NE(s.screen().find("a - Magic Dart"), std::string::npos) << s.screen();
    EXPECT_NE(s.screen().find("Conjuration"), std::string::npos) << s.screen();
    EXPECT_NE(s.screen().find("Press '!' to toggle spell view."), std::string::npos) << s.screen();
    s.keys({"!"});
    ASSERT_TRUE(s.wait_for_screen("Hunger")) << s.screen();
    s.keys({"Escape"});
    ASSERT_TRUE(s.wait_until([&] { return s.screen().find("Your Spells") == std::string::npos; })) << s.screen();
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Tester!");
}

// A caster opens a book with M, sees its spells lettered with their schools and levels, and
// starts to memorise the first.
TEST_F(terminal_host_run, memorising_shows_the_books_spells_on_the_terminal) {
    probe_session s;
    ASSERT_NO_FATAL_FAILURE(resume_fixture_game(s, [] {
        you.intel = you.max_intel = 16;
        you.skills[SKILL_SPELLCASTING] = 2;
        you.skills[SKILL_CONJURATIONS] = 4;
        put_in_pack(20, make_item(ICLASS_BOOK, BOOK_MINOR_MAGIC_I, {.flags = IFLAG_KIND_KNOWN}));
    }));
    s.keys({"M"});
    ASSERT_TRUE(s.wait_for_screen("Memorise from which spellbook?")) << s.screen();
    EXPECT_NE(s.screen().find(" u - a book of Minor Magic [flame]"), std::string::npos) << s.screen();
    s.keys({"u"});
    ASSERT_TRUE(s.wait_for_screen("Select a spell to memorise (4 levels available).")) << s.screen();
    const std::string list = s.screen();
    for (const char* line : {" Spells                             Type                      Level",
                             " a - Magic Dart                   Conjuration                   1",
                             " g - Conjure Flame                Conjuration/Fire              3"})
        EXPECT_NE(list.find(line), std::string::npos) << line << "\n" << list;
    s.keys({"a"});
    ASSERT_TRUE(s.wait_for_screen("Memorise Magic Dart?")) << s.screen();
    EXPECT_NE(s.screen().find("This spell is "), std::string::npos) << s.screen();
    s.keys({"y"});
    ASSERT_TRUE(s.wait_until([&] {
        const std::string screen = s.screen();
        return screen.find("You start memorising the spell.") != std::string::npos
            || screen.find("You fail to memorise the spell.") != std::string::npos;
    })) << s.screen();
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Tester!");
}

// A new game for Bob, up to the tutorial's choice of character that "T" on the species screen opens.
void open_tutorial_choice(probe_session& s) {
    s.errors_on_terminal = true;
    ASSERT_NO_FATAL_FAILURE(start_game(s));
    s.keys({"Bob", "Enter"});
    ASSERT_TRUE(s.wait_for_screen("Which one?")) << s.screen();
    s.keys({"T"});
    ASSERT_TRUE(s.wait_for_screen("You must be new here indeed!")) << s.screen();
}

// A new Minotaur Berserker's tutorial, up to the intro's first screen.
void open_tutorial_intro(probe_session& s) {
    ASSERT_NO_FATAL_FAILURE(open_tutorial_choice(s));
    s.keys({"a"});
    ASSERT_TRUE(s.wait_for_screen("Press any key to start the tutorial intro, or Escape to skip it.")) << s.screen();
    s.keys({"Space"});
    ASSERT_TRUE(s.wait_for_screen("Welcome to Dungeon Quarn!")) << s.screen();
}

}  // namespace

// "T" on the species screen opens the tutorial's choice; the hunter it makes drops its bread and
// picks it up again, and the first hint about food shows on the terminal.
TEST_F(terminal_host_run, a_tutorial_is_chosen_and_gives_its_first_hint_on_the_terminal) {
    probe_session s;
    ASSERT_NO_FATAL_FAILURE(open_tutorial_choice(s));
    for (const char* line : {"a - Minotaur Berserker (Melee oriented character with divine support)",
                             "b - Deep Elf Conjurer (Magic oriented character)", "c - Centaur Hunter (Ranged fighter)",
                             "SPACE - Back to class selection; Bksp - Back to race selection; X - Quit"})
        EXPECT_NE(s.screen().find(line), std::string::npos) << line << "\n" << s.screen();
    s.keys({"c"});
    ASSERT_TRUE(s.wait_for_screen("Welcome, Bob the Centaur Hunter.")) << s.screen();
    ASSERT_TRUE(s.wait_for_screen("Press any key to start the tutorial intro, or Escape to skip it.")) << s.screen();
    s.keys({"Escape"});
    s.keys({"d"});
    ASSERT_TRUE(s.wait_for_screen("Drop what?")) << s.screen();
    s.keys({"e", "Enter"});
    ASSERT_TRUE(s.wait_for_screen("You drop a bread ration.")) << s.screen();
    s.keys({"g"});
    ASSERT_TRUE(s.wait_for_screen("You have picked up some food ('%'). You can eat it by typing e.")) << s.screen();
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Bob!");
}

// A card god's worshipper stacks the wielded deck in the full-screen dialogue of the real game:
// a swap, Enter as LF (declined), then Enter as CR and Y.
TEST_F(terminal_host_run, a_nemelex_worshipper_stacks_a_deck_on_the_terminal) {
    probe_session s;
    resume_fixture_game(s, [] {
        you.religion = GOD_NEMELEX_XOBEH;
        you.worshipped[GOD_NEMELEX_XOBEH] = 1;
        you.piety = 150;
        you.skills[SKILL_EVOCATIONS] = 27;
        // The maximum is worked out again on loading, from the base.
        you.base_magic_points2 = 5030;
        you.magic_points = you.max_magic_points = 30;
        int slot = 0;
        while (you.inventory[slot].quantity > 0)
            ++slot;
        put_in_pack(slot, make_item(ICLASS_MISC, MISC_DECK_OF_WONDERS, {.plus = 9, .colour = 2}));
        you.equipment[EQ_WEAPON] = static_cast<signed char>(slot);
        set_ability_letter(ABIL_NEMELEX_STACK_DECK, 'S');
    });
    ASSERT_FALSE(HasFatalFailure());
    s.keys({"a", "S"});
    ASSERT_TRUE(s.wait_for_screen("Press a digit to select a card, then another digit to swap it.")) << s.screen();
    const std::string first = s.screen();
    EXPECT_NE(first.find("Press Enter to accept."), std::string::npos) << first;
    for (const char* row : {"1 - ", "2 - ", "3 - ", "4 - ", "5 - "})
        EXPECT_NE(first.find(row), std::string::npos) << first;
    EXPECT_EQ(first.find("6 - "), std::string::npos) << first;
    s.keys({"1", "5"});
    s.keys({"C-j"});
    ASSERT_TRUE(s.wait_for_screen("Are you sure? (press y or Y to confirm)")) << s.screen();
    s.keys({"n"});
    ASSERT_TRUE(s.wait_until([&] { return s.screen().find("Are you sure?") == std::string::npos; })) << s.screen();
    s.keys({"Enter"});
    ASSERT_TRUE(s.wait_for_screen("Are you sure? (press y or Y to confirm)")) << s.screen();
    s.keys({"Y"});
    ASSERT_TRUE(s.wait_for_screen("HP:")) << s.screen();
    EXPECT_EQ(s.screen().find("Press Enter to accept."), std::string::npos) << s.screen();
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Tester!");
}

// Any key at the tutorial's prompt opens the intro: its first screen over the whole terminal,
// and Escape there goes straight to the game.
TEST_F(terminal_host_run, a_new_tutorial_shows_its_first_intro_screen_on_the_terminal) {
    probe_session s;
    ASSERT_NO_FATAL_FAILURE(open_tutorial_intro(s));
    EXPECT_NE(s.screen().find("Your object is to lead a Minotaur Berserker"), std::string::npos) << s.screen();
    EXPECT_NE(s.screen().find("Press Esc to fast forward to the game start."), std::string::npos) << s.screen();
    s.keys({"Escape"});
    ASSERT_TRUE(s.wait_for_screen("HP:")) << s.screen();
    EXPECT_EQ(s.screen().find("Welcome to Dungeon Quarn!"), std::string::npos) << s.screen();
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Bob!");
}

// The intro's stats screen stands left of the status panel: the panel's rows keep their
// first column, and the column of text ends just before it.
TEST_F(terminal_host_run, the_tutorials_stats_screen_leaves_the_status_panel_whole_on_the_terminal) {
    probe_session s;
    ASSERT_NO_FATAL_FAILURE(open_tutorial_intro(s));
    s.keys({"Space"});
    ASSERT_TRUE(s.wait_for_screen("What you see here is the typical Quarn screen.")) << s.screen();
    s.keys({"Space"});
    ASSERT_TRUE(s.wait_for_row(1, "To the right, important properties of")) << s.screen();
    const std::size_t panel = static_cast<std::size_t>(view_geometry.panel_origin.x - 1);
    EXPECT_EQ(s.row(1).substr(panel, 8), "Bob the ") << s.screen();
    EXPECT_EQ(s.row(3).substr(panel, 4), "HP: ") << s.screen();
    EXPECT_EQ(s.row(7).substr(panel, 4), "Str:") << s.screen();
    EXPECT_NE(s.screen().find("Magic: 0/0. This is the"), std::string::npos) << s.screen();
    s.keys({"Escape"});
    ASSERT_TRUE(s.wait_until([&] { return s.screen().find("To the right,") == std::string::npos; })) << s.screen();
    s.keys({"C-x"});
    expect_farewell_after_the_end(s, "See you soon, Bob!");
}

// A character at 1 hit point rests beside an awake ogre until a blow kills it: at the prompt
// after the death the blow and "You die..." stand in the message rows, and the game then ends.
TEST_F(terminal_host_run, a_death_leaves_its_blow_and_you_die_in_the_messages_on_the_terminal) {
    probe_session s;
    ASSERT_NO_FATAL_FAILURE(resume_fixture_game(
        s,
        [] {
            you.hp = 1;
            place_awake(MONS_OGRE, free_cell_at(1));
        },
        "show_turns = true\n"));
    // The run draws its blows from the clock's seed: rest a turn at a time until a blow lands
    // and the death waits at its prompt.
    const auto prompt = [&] { return s.screen().find("--more--") != std::string::npos; };
    for (int turn = 0; turn < 40 && !prompt(); ++turn) {
        const std::string before = s.row(10);
        s.keys({"s"});
        s.wait_until([&] { return prompt() || s.row(10) != before; }, 10);
    }
    ASSERT_TRUE(prompt()) << s.screen();
    std::string messages;
    for (int row = view_geometry.message_origin.y; row < view_geometry.message_origin.y + view_geometry.message_size.y;
         ++row)
        messages += s.row(row) + "\n";
    const std::size_t blow = messages.find("The ogre hits you");
    EXPECT_NE(blow, std::string::npos) << s.screen();
    EXPECT_LT(blow, messages.find("You die...")) << s.screen();
    EXPECT_NE(messages.find("--more--"), std::string::npos) << s.screen();
    int status = -1;
    ASSERT_NO_FATAL_FAILURE(press_enter_to_the_end(s, status));
    EXPECT_EQ(status, 0);
}

namespace {

// The fatal end of the game on the terminal: the message, then Enter past the wait, then the
// code (255 for -1).
void expect_fatal_end(const probe_session& s, const std::string& message) {
    ASSERT_TRUE(s.wait_for_screen(message)) << s.screen();
    s.keys({"Enter"});
    int status = -1;
    ASSERT_TRUE(s.wait_for_end(status)) << s.screen();
    EXPECT_EQ(status, 255);
}

}  // namespace

// A save that is there but is no file to read never stalls the start nor passes for no save.
TEST_F(terminal_host_run, a_fifo_or_a_directory_in_place_of_the_saved_game_is_refused_on_the_terminal) {
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a directory");
        probe_session s;
        s.errors_on_terminal = true;
        fs::create_directories(s.dir / "saves");
        const std::string save = (s.dir / "saves" / "Bob.sav").string();
        ASSERT_EQ(fifo ? mkfifo(save.c_str(), 0600) : mkdir(save.c_str(), 0700), 0);
        ASSERT_NO_FATAL_FAILURE(start_game(s));
        s.keys({"Bob", "Enter"});
        expect_fatal_end(s, std::string("Unable to open saves/Bob.sav for reading!"));
        EXPECT_NE(s.screen().find(fifo ? "Invalid argument" : "Is a directory"), std::string::npos) << s.screen();
        EXPECT_TRUE(fs::is_fifo(save) || fs::is_directory(save));
    }
}

TEST_F(terminal_host_run, a_fifo_in_place_of_the_saved_level_is_refused_on_the_terminal) {
    probe_session s;
    ASSERT_NO_FATAL_FAILURE(save_fixture_game(s, [] {}));
    const std::string level = (s.dir / "saves" / "Tester.01a").string();
    ASSERT_EQ(std::remove(level.c_str()), 0);
    ASSERT_EQ(mkfifo(level.c_str(), 0600), 0);
    ASSERT_NO_FATAL_FAILURE(start_saved_game(s));
    expect_fatal_end(s, "Level file appears to be invalid.");
}

// A damaged side file costs its records, says so on the first screen, and the game plays on.
TEST_F(terminal_host_run, damaged_side_files_are_told_on_the_first_screen_and_the_game_goes_on) {
    const struct {
        const char* extension;
        std::vector<unsigned char> bytes;
        const char* warning;
    } rows[] = {
        {"kil", {4, 1, 0}, "Your kill records could not be read; they start afresh."},
        {"tut", {0, 0, 0, 111, 0}, "The tutorial's file ends early; the tutorial is off."},
        // A string length of 30000, far over the limit of 1000.
        {"nts", {0, 0, 0x03, 0xe9, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x75, 0x30},
         "Your notes could not be read; they start afresh."},
        {"st", {4, 7, 0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 1, 0, 5, 0, 6, 0, 0, 0, 0, 0x75, 0x30},
         "Your stash records could not all be read; those read whole are kept."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.extension);
        probe_session s;
        ASSERT_NO_FATAL_FAILURE(save_fixture_game(s, [] {}));
        write_file_bytes((s.dir / "saves" / "Tester.").string() + row.extension, row.bytes);
        ASSERT_NO_FATAL_FAILURE(start_saved_game(s));
        ASSERT_TRUE(s.wait_for_screen(row.warning)) << s.screen();
        EXPECT_TRUE(s.wait_for_screen("Tester")) << s.screen();
        s.keys({"V"});
        ASSERT_TRUE(s.wait_for_screen("This is Dungeon Quarn")) << s.screen();
        s.keys({"C-x"});
        expect_farewell_after_the_end(s, "See you soon, Tester!");
    }
}

// A terminal type the game cannot draw on is refused with its reason before the game writes
// anything: the shell's screen holds that line and nothing more, and its terminal is as it was.
TEST_F(terminal_host_run, a_terminal_type_that_cannot_show_the_game_is_refused_before_anything_is_drawn) {
    const struct {
        const char* term;  // null: TERM unset
        const char* reason;
    } rows[] = {
        {"dumb", "The terminal type 'dumb' cannot move the cursor; the game needs one that can, such as "
                 "xterm-256color."},
        {"nosuchterm", "Unknown terminal type 'nosuchterm'."},
        {nullptr, "The TERM variable is not set."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.term ? row.term : "(unset)");
        probe_session s(row.term ? row.term : "");
        s.term_unset = row.term == nullptr;
        s.errors_on_terminal = true;
        s.program = quarn_game_binary;
        ASSERT_TRUE(s.start(80, 24, false, "-dir '" + std::string(quarn_source_dir) + "/dat'"));
        int status = -1;
        ASSERT_TRUE(s.wait_for_end(status)) << s.screen();
        EXPECT_EQ(status, 1);
        std::vector<std::string> shown;
        for (const std::string& line : split_lines(s.joined_screen()))
            if (line.find_first_not_of(' ') != std::string::npos)
                shown.push_back(line);
        const std::vector<std::string> expected = {
            std::string("Could not initialise dazi32d console support. ") + row.reason, "probe-status=1"};
        EXPECT_EQ(shown, expected) << s.screen();
        EXPECT_EQ(read_file(s.dir / "before"), read_file(s.dir / "after"));
        EXPECT_EQ(s.pane("#{pane_title}"), "shell title");
        EXPECT_EQ(s.pane("#{alternate_on}"), "0");
    }
}

// Under a locale that cannot show the extended glyphs the saved game's first screen is, cell
// for cell, the screen that -plain draws under a UTF-8 locale.
TEST_F(terminal_host_run, a_locale_without_the_extended_glyphs_shows_the_plain_screen) {
    probe_session plain;
    ASSERT_NO_FATAL_FAILURE(resume_fixture_game(plain, [] {}, "", "-plain"));
    probe_session c_locale;
    c_locale.locale = "LANG=C LC_ALL=C";
    ASSERT_NO_FATAL_FAILURE(resume_fixture_game(c_locale, [] {}));
    // The map is drawn once the name is: both screens settle to the same cells.
    const bool same = c_locale.wait_until([&] {
        const std::string shown = plain.screen();
        return shown.find('#') != std::string::npos && c_locale.screen() == shown;
    });
    const std::string shown = c_locale.screen();
    EXPECT_TRUE(same) << "LC_ALL=C:\n" << shown << "\n-plain:\n" << plain.screen();
    EXPECT_NE(shown.find('.'), std::string::npos) << shown;
    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        << shown;
    for (probe_session* s : {&plain, &c_locale}) {
        s->keys({"C-x"});
        expect_farewell_after_the_end(*s, "See you soon, Tester!");
    }
}

// The name screen's shorter refusal stands alone on the line of the longer one before it.
TEST_F(terminal_host_run, a_shorter_name_refusal_leaves_nothing_of_a_longer_one) {
    probe_session s;
    ASSERT_NO_FATAL_FAILURE(start_game(s));
    s.keys({"CON", "Enter"});
    ASSERT_TRUE(s.wait_for_screen("Sorry, that name gives your OS a headache.")) << s.screen();
    s.keys({"bones", "Enter"});
    ASSERT_TRUE(s.wait_for_screen("That's a silly name!")) << s.screen();
    const auto line_alone = [&] {
        for (std::string line : split_lines(s.screen()))
            if (line.find("That's a silly name!") != std::string::npos) {
                line.erase(line.find_last_not_of(' ') + 1);
                return line == "That's a silly name!";
            }
        return false;
    };
    EXPECT_TRUE(s.wait_until(line_alone, 5)) << s.screen();
    EXPECT_EQ(s.screen().find("headache"), std::string::npos) << s.screen();
    s.keys({"Escape"});
    int status = -1;
    ASSERT_TRUE(s.wait_for_end(status)) << s.screen();
    EXPECT_EQ(status, 0);
}

// A quit whose score file ends the program ends the game all the same: the score file's message
// and code 1, no saved game or level left, and the next start under that name makes a new
// character.
TEST_F(terminal_host_run, a_quit_whose_score_file_fails_leaves_no_game_to_take_up) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        const char* message;
    } rows[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "failed to open score file for writing: Invalid argument"},
        {"a directory", [](const fs::path& p) { fs::create_directory(p); },
         "failed to open score file for writing: Is a directory"},
        {"an old line", [](const fs::path& p) { std::ofstream(p) << ":old line\n"; }, "Cannot read 4.0-style scorefiles"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        probe_session s;
        ASSERT_NO_FATAL_FAILURE(resume_fixture_game(s, [] {}));
        const fs::path saves = s.dir / "saves";
        row.spoil(saves / "scores");
        s.keys({"Q"});
        ASSERT_TRUE(s.wait_for_screen("Are you sure you want to quit (enter \"yes\" to confirm)?")) << s.screen();
        s.keys({"yes", "Enter"});
        ASSERT_TRUE(s.wait_for_screen(row.message)) << s.screen();
        ASSERT_TRUE(s.wait_for_screen("Hit Enter to continue...")) << s.screen();
        s.keys({"Enter"});
        int status = -1;
        ASSERT_TRUE(s.wait_for_end(status)) << s.screen();
        EXPECT_EQ(status, 1);
        // Only the character's lock is left, which any end of a game leaves.
        for (const auto& entry : fs::directory_iterator(saves)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "Tester.lock" || (name.rfind("Tester.", 0) != 0 && name != "logfile")) << name;
        }
        EXPECT_TRUE(!fs::exists(s.dir / "morgue") || fs::is_empty(s.dir / "morgue"));

        // The session's only window goes, and its server with it; the next start has its own.
        s.tmux({"kill-session", "-t", "probe"}, false);
        fs::remove(s.dir / "status");
        ASSERT_NO_FATAL_FAILURE(start_saved_game(s));
        ASSERT_TRUE(s.wait_for_screen("Which one?")) << s.screen();
    }
}

// A FIFO where the game looks for its options file (init.txt in the current directory) or its
// macro file (-macro) is no file to read: the start goes past it to the first map screen, of a
// new character and of a restored one, and the game plays.
TEST_F(terminal_host_run, a_fifo_as_the_options_or_the_macro_file_never_stalls_the_start) {
    for (const bool macro_fifo : {false, true}) {
        for (const bool restored : {false, true}) {
            SCOPED_TRACE(std::string(macro_fifo ? "a FIFO macro file" : "a FIFO init.txt") +
                         (restored ? ", restored" : ", new"));
            probe_session s;
            s.errors_on_terminal = true;
            const fs::path macro_dir = s.dir / "macros";
            fs::create_directories(macro_dir);
            const std::string arguments = "-macro '" + macro_dir.string() + "/'";
            if (macro_fifo) {
                ASSERT_EQ(mkfifo((macro_dir / "macro.txt").c_str(), 0600), 0);
            }
            const std::string name = restored ? "Tester" : "Bob";
            if (restored) {
                ASSERT_NO_FATAL_FAILURE(save_fixture_game(s, [] {}));
                // Without the options file the save directory is the default, saves/ here, as it was.
                if (!macro_fifo) {
                    ASSERT_TRUE(fs::remove(s.dir / "init.txt"));
                }
            }
            if (!macro_fifo) {
                ASSERT_EQ(mkfifo((s.dir / "init.txt").c_str(), 0600), 0);
            }
            if (restored) {
                ASSERT_NO_FATAL_FAILURE(start_saved_game(s, arguments));
            } else {
                ASSERT_NO_FATAL_FAILURE(start_game(s, arguments));
                ASSERT_NO_FATAL_FAILURE(create_bob(s));
            }
            ASSERT_TRUE(s.wait_for_screen(name)) << s.screen();
            EXPECT_TRUE(s.wait_until([&] { return s.screen().find('@') != std::string::npos; })) << s.screen();
            s.keys({"V"});
            ASSERT_TRUE(s.wait_for_screen("This is Dungeon Quarn")) << s.screen();
            s.keys({"C-x"});
            expect_farewell_after_the_end(s, "See you soon, " + name + "!");
        }
    }
}
