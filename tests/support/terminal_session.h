// A terminal of the tests' own: a tmux server with its own socket whose one session of a fixed
// size runs a program (the console probe, or the game) behind a small shell script that records
// the terminal's modes before and after it and the way it ended; typed at and read back.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "build_paths.h"
#include "child_process.h"

namespace fs = std::filesystem;

// Runs a program without a shell; its standard input is /dev/null.
inline child_run run_program(const std::vector<std::string>& args, bool capture = true) {
    return run_child(args, {.capture = capture});
}

inline bool terminfo_installed(const std::string& name) {
    for (const char* dir : {"/usr/share/terminfo", "/lib/terminfo", "/etc/terminfo"})
        if (fs::exists(fs::path(dir) / name.substr(0, 1) / name))
            return true;
    return false;
}

inline std::string read_file(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);)
        lines.push_back(line);
    return lines;
}

// A process that has ended, or only waits to be reaped.
inline bool process_gone(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return true;
    const std::size_t paren = text.rfind(')');
    return paren != std::string::npos && paren + 2 < text.size() && text[paren + 2] == 'Z';
}

// One tmux server of our own, running the probe behind a small shell script that
// records the terminal modes before and after it and the way it ended.
class probe_session {
public:
    // The probe runs under the given TERM; by default tmux's own description.
    explicit probe_session(std::string term_name = "") {
        static int counter = 0;
        socket = "quarn-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        dir = fs::temp_directory_path() / socket;
        fs::create_directories(dir);
        term = !term_name.empty()                     ? term_name
               : terminfo_installed("tmux-256color") ? "tmux-256color"
                                                     : "screen-256color";
    }
    ~probe_session() {
        kill_program();
        tmux({"kill-server"}, false);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Starts the probe in a session of the given size; stdin_null runs it without a terminal.
    bool start(int columns = 80, int rows = 24, bool stdin_null = false, const std::string& probe_arg = "") {
        const fs::path script = dir / "run.sh";
        std::ofstream(script) << "#!/bin/sh\n"
                              << "cd '" << dir.string() << "'\n"
                              << "printf '\\033]2;shell title\\007'\n"
                              << "stty -g > '" << (dir / "before").string() << "'\n"
                              << (term_unset ? "unset TERM\n" : "")
                              << (term_unset ? "" : "TERM=" + term + " ") << locale << " '" << program
                              << "' " << probe_arg
                              << (errors_on_terminal ? "" : " 2> '" + (dir / "stderr").string() + "'")
                              << (stdin_null ? " < /dev/null" : "") << "\n"
                              << "status=$?\n"
                              << "stty -g > '" << (dir / "after").string() << "'\n"
                              << "echo \"probe-status=$status\"\n"
                              << "echo \"$status\" > '" << (dir / "status.tmp").string() << "'\n"
                              << "mv '" << (dir / "status.tmp").string() << "' '" << (dir / "status").string()
                              << "'\n"
                              << "exec sleep 600\n";
        fs::permissions(script, fs::perms::owner_all);
        const child_run r = tmux({"-f", "/dev/null", "new-session", "-d", "-s", "probe", "-x",
                                   std::to_string(columns), "-y", std::to_string(rows), script.string()},
                                  false);
        return WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0;
    }

    child_run tmux(std::vector<std::string> args, bool capture = true) const {
        args.insert(args.begin(), {"tmux", "-L", socket});
        return run_program(args, capture);
    }

    std::string screen(bool colours = false) const {
        std::vector<std::string> args = {"capture-pane", "-p", "-t", "probe"};
        if (colours)
            args.push_back("-e");
        return tmux(args).out;
    }

    // The screen with rows that a long line wrapped onto joined again.
    std::string joined_screen() const { return tmux({"capture-pane", "-p", "-J", "-t", "probe"}).out; }

    std::string row(int n) const {
        const auto lines = split_lines(screen());
        return n >= 1 && n <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(n - 1)] : "";
    }

    std::string pane(const std::string& format) const {
        std::string out = tmux({"display", "-p", "-t", "probe", format}).out;
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }

    void keys(const std::vector<std::string>& names) const {
        std::vector<std::string> args = {"send-keys", "-t", "probe"};
        args.insert(args.end(), names.begin(), names.end());
        tmux(args);
    }

    // Polls until the condition holds; false after the time-out.
    bool wait_until(const std::function<bool()>& done, int seconds = 20) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return done();
    }

    bool wait_for_row(int n, const std::string& text) const {
        return wait_until([&] { return row(n).rfind(text, 0) == 0; });
    }

    bool wait_for_screen(const std::string& text) const {
        return wait_until([&] { return screen().find(text) != std::string::npos; });
    }

    // The probe's exit status as the shell saw it, once it has ended.
    bool wait_for_end(int& status) const {
        if (!wait_until([&] { return fs::exists(dir / "status"); }))
            return false;
        status = std::stoi(read_file(dir / "status"));
        return true;
    }

    int probe_pid() const {
        const std::string r = row(8);
        return r.rfind("pid=", 0) == 0 ? std::stoi(r.substr(4)) : -1;
    }

    // A game in play saves on the hang-up that the end of the server sends it, into the
    // directory the session removes: a program still running is killed and waited for first.
    void kill_program() const {
        const int pid = program_pid();
        if (pid <= 0)
            return;
        kill(pid, SIGKILL);
        wait_until([&] { return process_gone(pid); }, 10);
    }

    // The program the script runs, the one child of the pane's shell; -1 when it runs none.
    int program_pid() const {
        const std::string shell = pane("#{pane_pid}");
        std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
        int pid = -1;
        return children >> pid ? pid : -1;
    }

    fs::path dir;
    std::string socket;
    std::string term;
    // The program the session runs, in dir: the probe, or the game itself.
    std::string program = quarn_console_probe;
    // The error stream goes to the terminal, as a player's does, instead of a file.
    bool errors_on_terminal = false;
    // The program runs without TERM in its environment.
    bool term_unset = false;
    std::string locale = "LANG=C.UTF-8 LC_ALL=C.UTF-8";
};

inline bool tmux_available() {
    return run_program({"tmux", "-V"}).status == 0;
}


// The terminal is as the shell left it: modes, title, screen, cursor, keypad, mouse.
inline void expect_terminal_restored(const probe_session& s) {
    EXPECT_EQ(read_file(s.dir / "before"), read_file(s.dir / "after"));
    EXPECT_EQ(s.pane("#{pane_title}"), "shell title");
    EXPECT_EQ(s.pane("#{alternate_on}"), "0");
    EXPECT_EQ(s.pane("#{cursor_flag}"), "1");
    EXPECT_EQ(s.pane("#{mouse_any_flag}"), "0");
    EXPECT_EQ(s.pane("#{keypad_flag}"), "0");
    EXPECT_EQ(s.pane("#{keypad_cursor_flag}"), "0");
    EXPECT_NE(s.screen().find("probe-status="), std::string::npos) << s.screen();
}
