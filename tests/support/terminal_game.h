// The real game in a terminal of the tests' own (terminal_session.h): started on the data of the
// source tree, on a new character or on a saved game of the fixture character made headless.
#pragma once

#include <functional>
#include <string>

#include "ending_child.h"
#include "game_session.h"
#include "headless_console.h"
#include "save/game/save_game.h"
#include "terminal_session.h"

// The game in the session, with the data of the source tree and the extra arguments, up to
// the question of the name.
inline void start_game(probe_session& s, const std::string& arguments = "") {
    s.program = quarn_game_binary;
    ASSERT_TRUE(s.start(80, 24, false, "-dir '" + std::string(quarn_source_dir) + "/dat' " + arguments));
    ASSERT_TRUE(s.wait_for_screen("What is your name today?")) << s.screen();
}

// A saved game of the fixture character in the session's directory, changed by set_up in a run
// of its own as a run of the program leaves it.
inline void save_fixture_game(probe_session& s, const std::function<void()>& set_up, const std::string& extra_options = "") {
    const std::string game_dir = s.dir.string() + "/";
    ending_child child(
        [&] {
            headless_console console(80, 24, headless_console::game_later);
            start_fixture_game(game_session::default_seed, game_dir, extra_options);
            set_up();
            save_game(true);
        },
        false);
    ASSERT_EQ(child.exit_code(), 0);
}

// The real game takes up that saved game on the terminal, with the extra arguments.
inline void start_saved_game(probe_session& s, const std::string& arguments = "") {
    s.program = quarn_game_binary;
    s.errors_on_terminal = true;
    ASSERT_TRUE(s.start(80, 24, false,
                        "-dir '" + std::string(quarn_source_dir) + "/dat' -rc '" + s.dir.string() +
                            "/init.txt' -name Tester " + arguments));
}

inline void resume_fixture_game(probe_session& s, const std::function<void()>& set_up,
                         const std::string& extra_options = "", const std::string& arguments = "") {
    ASSERT_NO_FATAL_FAILURE(save_fixture_game(s, set_up, extra_options));
    ASSERT_NO_FATAL_FAILURE(start_saved_game(s, arguments));
    ASSERT_TRUE(s.wait_for_screen("Tester")) << s.screen();
}

// Bob, a human fighter with the first weapon offered, on the first level.
inline void create_bob(probe_session& s) {
    s.keys({"Bob", "Enter"});
    ASSERT_TRUE(s.wait_for_screen("Which one?")) << s.screen();
    s.keys({"a"});
    ASSERT_TRUE(s.wait_for_screen("Fighter")) << s.screen();
    s.keys({"a"});
    ASSERT_TRUE(s.wait_for_screen("Which weapon?")) << s.screen();
    s.keys({"a"});
    ASSERT_TRUE(s.wait_for_screen("Welcome, Bob the Human Fighter.")) << s.screen();
}

// Enter goes past the closing screens of a game that ended, until the program has ended.
inline void press_enter_to_the_end(const probe_session& s, int& status) {
    for (int presses = 0; presses < 20 && !fs::exists(s.dir / "status"); ++presses) {
        s.keys({"Enter"});
        s.wait_until([&] { return fs::exists(s.dir / "status"); }, 1);
    }
    ASSERT_TRUE(s.wait_for_end(status)) << s.screen();
}

// The game ended well, and its farewell is on the terminal the shell has back.
inline void expect_farewell_after_the_end(const probe_session& s, const std::string& farewell) {
    int status = -1;
    ASSERT_TRUE(s.wait_for_end(status)) << s.screen();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s.pane("#{alternate_on}"), "0");
    EXPECT_TRUE(s.wait_for_screen(farewell)) << s.screen();
}
