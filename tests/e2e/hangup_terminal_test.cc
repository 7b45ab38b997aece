// The real game in a real terminal (tmux) hung up on, stopped or closed in every kind of wait:
// it ends by itself, saved as it stood at its next command read, and comes back so.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/build_paths.h"
#include "../support/child_process.h"
#include "../support/ending_child.h"
#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/placed_monster.h"
#include "items/item_kinds.h"
#include "names/feature_names.h"
#include "save/game/save_game.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A process that has ended, or only waits to be reaped.
bool process_gone(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return true;
    const std::size_t paren = text.rfind(')');
    return paren != std::string::npos && paren + 2 < text.size() && text[paren + 2] == 'Z';
}

// Polls until the condition holds; false after the time-out.
bool wait_until(const std::function<bool()>& done, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

// The game in a terminal window of its own: a tmux server of its own whose pane runs a shell
// that records the terminal's modes before and after the game and the way it ended, as a
// player's shell runs it. Its error stream goes to a file.
class game_window {
public:
    explicit game_window(const std::string& init_lines = "") : init_lines(init_lines) {
        static int counter = 0;
        socket = "quarn-hangup-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        dir = fs::temp_directory_path() / socket;
        fs::create_directories(dir);
        std::ofstream(dir / "init.txt") << "save_dir = " << (dir / "saves").string() << "/\n"
                                        << "morgue_dir = " << (dir / "morgue").string() << "/\n"
                                        << options();
    }
    ~game_window() {
        tmux({"kill-server"}, false);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The options the game reads after the directories.
    std::string options() const { return "show_turns = true\n" + init_lines; }

    // Starts the game on the data of the source tree with the arguments, in a new server.
    bool start(const std::string& arguments) {
        tmux({"kill-server"}, false);
        for (const char* file : {"stderr", "status", "before", "after"})
            fs::remove(dir / file);
        const fs::path script = dir / "run.sh";
        const std::string at = "'" + dir.string() + "/";
        std::ofstream(script) << "#!/bin/sh\n"
                              << "cd '" << dir.string() << "'\n"
                              << "stty -g > " << at << "before'\n"
                              << "TERM=screen-256color LANG=C.UTF-8 '" << quarn_game_binary << "' -dir '"
                              << quarn_source_dir << "/dat' -rc " << at << "init.txt' " << arguments << " 2> " << at
                              << "stderr'\n"
                              << "status=$?\n"
                              << "stty -g > " << at << "after'\n"
                              << "echo $status > " << at << "status.tmp' && mv " << at << "status.tmp' " << at
                              << "status'\n"
                              << "exec sleep 600\n";
        fs::permissions(script, fs::perms::owner_all);
        const child_run r = tmux({"-f", "/dev/null", "new-session", "-d", "-s", "game", "-x", "80", "-y", "24",
                                  script.string()},
                                 false);
        return r.exit_code == 0;
    }

    // Without capture for what may start or end the server, which would keep the pipes open.
    child_run tmux(std::vector<std::string> args, bool capture = true) const {
        args.insert(args.begin(), {"tmux", "-L", socket});
        return run_child(args, {.capture = capture});
    }
    std::string pane(const std::string& format) const {
        std::string out = tmux({"display", "-p", "-t", "game", format}).out;
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }
    std::string screen() const { return tmux({"capture-pane", "-p", "-t", "game"}).out; }
    void keys(const std::vector<std::string>& names) const {
        std::vector<std::string> args = {"send-keys", "-t", "game"};
        args.insert(args.end(), names.begin(), names.end());
        tmux(args);
    }
    bool wait_for_screen(const std::string& text) const {
        return wait_until([&] { return screen().find(text) != std::string::npos; });
    }
    // The game, the one child of the pane's shell; -1 before it runs.
    int game_pid() const {
        const std::string shell = pane("#{pane_pid}");
        std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
        int pid = -1;
        return children >> pid ? pid : -1;
    }
    // The game's exit status as the shell saw it (128 + the signal for one), -1 when unknown.
    int exit_status() const {
        if (!wait_until([&] { return fs::exists(dir / "status"); }, 10))
            return -1;
        return std::stoi(read_file(dir / "status"));
    }
    // The shell has the terminal back as it left it.
    void expect_restored() const {
        EXPECT_EQ(read_file(dir / "before"), read_file(dir / "after"));
        EXPECT_EQ(pane("#{alternate_on}"), "0");
        EXPECT_EQ(pane("#{cursor_flag}"), "1");
        EXPECT_EQ(pane("#{keypad_cursor_flag}"), "0");
        EXPECT_EQ(pane("#{mouse_any_flag}"), "0");
    }

    fs::path dir;
    std::string socket;

private:
    std::string init_lines;
};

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

// A saved game of the fixture character, "Tester", in the window's save directory, changed by
// set_up in a run of its own as a run of the program leaves it.
void save_fixture_game(const game_window& w, const std::function<void()>& set_up) {
    const std::string game_dir = w.dir.string() + "/";
    ending_child child(
        [&] {
            headless_console console(80, 24, headless_console::game_later);
            start_fixture_game(game_session::default_seed, game_dir, w.options());
            set_up();
            save_game(true);
        },
        false);
    ASSERT_EQ(child.exit_code(), 0);
}

// Bob, a human fighter with the first weapon offered, on the first level of a new game.
void create_bob(const game_window& w) {
    ASSERT_TRUE(w.wait_for_screen("What is your name today?")) << w.screen();
    w.keys({"Bob", "Enter"});
    ASSERT_TRUE(w.wait_for_screen("Which one?")) << w.screen();
    w.keys({"a"});
    ASSERT_TRUE(w.wait_for_screen("Fighter")) << w.screen();
    w.keys({"a"});
    ASSERT_TRUE(w.wait_for_screen("Which weapon?")) << w.screen();
    w.keys({"a"});
    ASSERT_TRUE(w.wait_for_screen("Welcome, Bob the Human Fighter.")) << w.screen();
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

class hangup_terminal : public testing::TestWithParam<hangup_case> {
protected:
    hangup_terminal() : w(GetParam().init_lines) {}
    void SetUp() override { ASSERT_EQ(run_child({"tmux", "-V"}).exit_code, 0) << "tmux is not installed"; }

    // Starts the case's game and brings it to its map; the name of the character.
    std::string start_game(const hangup_case& c) {
        if (!c.saved_game) {
            EXPECT_TRUE(w.start(""));
            create_bob(w);
            return "Bob";
        }
        save_fixture_game(w, c.saved_game);
        EXPECT_TRUE(w.start("-name Tester"));
        EXPECT_TRUE(w.wait_for_screen("Turn:")) << w.screen();
        return "Tester";
    }

    game_window w;
};

TEST_P(hangup_terminal, the_game_is_saved_as_it_stood_and_resumes_there) {
    const hangup_case& c = GetParam();
    const std::string name = start_game(c);
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = shown_state(w.screen());
    ASSERT_NE(before.find("HP:"), std::string::npos) << w.screen();
    ASSERT_NE(before.find("Turn:"), std::string::npos) << w.screen();
    EXPECT_EQ(w.pane("#{alternate_on}"), "1");
    const int pid = w.game_pid();
    ASSERT_GT(pid, 0);
    w.keys(c.keys);
    if (c.waiting_at)
        ASSERT_TRUE(w.wait_for_screen(c.waiting_at)) << w.screen();

    if (c.how == ending::session_killed)
        w.tmux({"kill-session", "-t", "game"}, false);
    else
        kill(pid, c.how == ending::stop_signal ? SIGTERM : SIGHUP);
    const bool gone = wait_until([&] { return process_gone(pid); }, 60);
    if (!gone)
        kill(pid, SIGKILL);
    ASSERT_TRUE(gone) << w.screen();

    EXPECT_EQ(read_file(w.dir / "stderr"), c.how == ending::stop_signal
                                               ? "The game was saved on the stop signal.\n"
                                               : "The game was saved when the terminal closed.\n");
    if (c.how != ending::session_killed) {
        EXPECT_EQ(w.exit_status(), 0);
        w.expect_restored();
    }
    EXPECT_TRUE(leftovers(w.dir / "saves").empty());

    ASSERT_TRUE(w.start("-name " + name));
    ASSERT_TRUE(w.wait_for_screen("Welcome, " + name)) << w.screen();
    ASSERT_TRUE(w.wait_for_screen("Turn:")) << w.screen();
    const std::string resumed = shown_state(w.screen());
    if (c.keys == std::vector<std::string>{"5"}) {
        // The rest stopped at the hang-up, turns before its hundredth.
        EXPECT_LT(shown_turn(resumed), shown_turn(before) + 100) << resumed;
        EXPECT_EQ(resumed.substr(0, resumed.find("Turn:")), before.substr(0, before.find("Turn:")));
    } else {
        EXPECT_EQ(resumed, before);
    }
    if (!c.saved_game)
        EXPECT_NE(resumed.find("Level 1 of the Dungeon"), std::string::npos) << resumed;
    EXPECT_TRUE(leftovers(w.dir / "saves").empty());
}

INSTANTIATE_TEST_SUITE_P(every_wait, hangup_terminal, testing::ValuesIn(hangup_cases),
                         [](const testing::TestParamInfo<hangup_case>& info) { return info.param.name; });

// Before the first command read there is no game to save: a hang-up at the name ends the
// program as a fatal signal does, and nothing is written.
TEST(hangup_before_the_game, a_hang_up_at_the_name_ends_the_program_and_writes_nothing) {
    game_window w;
    ASSERT_TRUE(w.start(""));
    ASSERT_TRUE(w.wait_for_screen("What is your name today?")) << w.screen();
    const std::string saves_before = save_listing(w.dir / "saves");
    const int pid = w.game_pid();
    ASSERT_GT(pid, 0);
    kill(pid, SIGHUP);
    const bool gone = wait_until([&] { return process_gone(pid); }, 60);
    if (!gone)
        kill(pid, SIGKILL);
    ASSERT_TRUE(gone) << w.screen();
    EXPECT_EQ(w.exit_status(), 128 + SIGHUP);
    w.expect_restored();
    EXPECT_EQ(save_listing(w.dir / "saves"), saves_before);
    // The shell names the signal; the game itself says nothing.
    EXPECT_EQ(read_file(w.dir / "stderr").find("saved"), std::string::npos);
}

}  // namespace
