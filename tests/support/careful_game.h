// One seeded game of the careful scripted player (careful_policy.h) on the headless console:
// a new character of the start with the duel's kit answers, played through the game's own key
// reading and commands until it arrives on D:4, dies, reaches the turn limit or stalls. Every
// key is typed when the game asks for one: a command key from the policy, or the answer a
// player gives to what the screen shows ("--more--", a question, a menu, the aiming cursor).
// A death ends the program, so each game runs in a child process of its own, which sends its
// result back as one line.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "careful_policy.h"
#include "careful_screen.h"
#include "chosen_character.h"
#include "core/branch.h"
#include "core/game_state.h"
#include "describe/tutorial_characters.h"
#include "game/game_start.h"
#include "game/input_cycle.h"
#include "headless_console.h"
#include "monster_duel.h"
#include "names/species.h"
#include "program_state.h"
#include "records/score_entry.h"
#include "records/score_file.h"
#include "world/player.h"
#include "world/sight.h"

namespace careful {

struct start_kind {
    const char* name;
    int species;
    int cls;
};

struct limits {
    int turns = 30000;
    int depth = 4;                     // the Dungeon level whose arrival ends the game
    int keys_per_command = 80;         // keys one command may read before the game counts as stalled
    int commands_without_time = 300;   // commands in a row that take no time
    int seconds = 900;                 // wall-clock time of one game
};

struct result {
    std::string outcome;  // "reached", "died", "turn limit", "stalled" or "failed"
    int depth = 1;        // the Dungeon level the game ended on
    int turns = 0;
    std::string killer;   // for a death, as the score entry names it
    std::string detail;   // for a stall or a failure, what happened
    int cells_seen = 0;   // the cells the map of the last level remembers

    // One line: the fields apart by tabs, a line end in the detail written as "\\n".
    std::string to_line() const {
        std::string text;
        for (const char c : detail)
            text += c == '\n' ? std::string("\\n") : c == '\t' ? std::string(" ") : std::string(1, c);
        return outcome + "\t" + std::to_string(depth) + "\t" + std::to_string(turns) + "\t" + killer + "\t" + text +
               "\t" + std::to_string(cells_seen);
    }
    static result from_line(const std::string& line) {
        result r;
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
            fields.push_back(line.substr(from, tab - from));
        fields.push_back(line.substr(from));
        if (fields.size() != 6)
            return {"failed", 1, 0, "", "a result line of " + std::to_string(fields.size()) + " fields: " + line};
        r.outcome = fields[0];
        r.depth = std::atoi(fields[1].c_str());
        r.turns = std::atoi(fields[2].c_str());
        r.killer = fields[3];
        r.cells_seen = std::atoi(fields[5].c_str());
        for (std::size_t i = 0; i < fields[4].size(); ++i) {
            if (fields[4].compare(i, 2, "\\n") == 0) {
                r.detail += '\n';
                ++i;
            } else {
                r.detail += fields[4][i];
            }
        }
        return r;
    }
};

// Thrown from inside the game's key reading to end the play with a result.
struct game_over {
    result outcome;
};

inline int dungeon_level() { return you.branch == BRANCH_DUNGEON ? current_depth_in_branch() : 0; }

// A new game of the start on the seed, with its files in game_dir and the maps from data_dir;
// the options file turns on the greedy auto-explore, as a player may.
inline void start_game(headless_host& host, const start_kind& start, unsigned seed, const std::string& game_dir,
                       const std::string& data_dir) {
    prepare_created_game(seed, game_dir, data_dir, "name = Careful\nexplore_greedy = true\n");
    answer_creation_screens(current_options, start.species, start.cls);
    create_chosen_character(host);
    finish_game_session(true);
    init_tutorial_options();
    current_options.macro_dir = game_dir;
    greet_player(true);
}

class game {
public:
    using trace_function = std::function<void(const std::string&)>;

    game(headless_host& screen, const limits& bounds, trace_function trace = {})
        : host(screen), bound(bounds), tell(std::move(trace)) {}

    result play() {
        decide.begin();
        reader.skip();
        host.refill = [this] { key_wanted(); };
        try {
            for (;;)
                run_one_cycle();
        } catch (const game_over& over) {
            host.refill = nullptr;
            return over.outcome;
        }
    }

private:
    [[noreturn]] void stop(const std::string& outcome, const std::string& detail = "") {
        throw game_over{{outcome, dungeon_level(), you.num_turns, "", detail, cells_remembered()}};
    }

    std::string screen_text() const {
        std::string text;
        for (int y = 0; y < host.rows(); ++y)
            text += "    |" + host.row_text(y) + "|\n";
        return text;
    }

    void key_wanted() {
        if (game_state.waiting_for_command) {
            begin_command();
            return;
        }
        if (++keys_this_command > bound.keys_per_command)
            stop("stalled", "the command \"" + current.kind + "\" read more than " +
                                std::to_string(bound.keys_per_command) + " keys; the screen:\n" + screen_text());
        const int key = answer();
        if (tell)
            tell("      typed " + key_name(key) + " at \"" + open_question(host) + "\"");
        push(key);
    }

    static std::string key_name(int key) {
        if (key == key_escape)
            return "Escape";
        if (key == '\r')
            return "Enter";
        if (key == ' ')
            return "Space";
        return key > 0 && key < 27 ? "Ctrl-" + std::string(1, static_cast<char>('A' + key - 1))
                                   : std::string(1, static_cast<char>(key));
    }

    void begin_command() {
        if (dungeon_level() >= bound.depth)
            stop("reached");
        if (you.num_turns >= bound.turns)
            stop("turn limit", decide.level_explored() ? "the level was explored and no way down was known"
                                                       : "the level was not explored");
        const bool took_time = you.num_turns != turns_at_command;
        idle_commands = took_time ? 0 : idle_commands + 1;
        if (idle_commands > bound.commands_without_time)
            stop("stalled", std::to_string(bound.commands_without_time) +
                                " commands in a row took no time; the last was \"" + current.kind + "\"; the screen:\n" +
                                screen_text());
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(bound.seconds))
            stop("stalled", "the game took more than " + std::to_string(bound.seconds) + " seconds");
        turns_at_command = you.num_turns;
        const std::vector<std::string> said = reader.new_messages();
        if (tell)
            for (const std::string& text : said)
                tell("    \"" + text + "\"");
        current = decide.next(said, took_time);
        next_key = 0;
        keys_this_command = 0;
        aim_moves = 0;
        escapes = 0;
        blinking = false;
        if (tell)
            tell("turn " + std::to_string(you.num_turns) + " D:" + std::to_string(dungeon_level()) + " hp " +
                 std::to_string(you.hp) + "/" + std::to_string(you.hp_max) + " mp " +
                 std::to_string(you.magic_points) + ": " + current.kind +
                 (current.note.empty() ? "" : " (" + current.note + ")"));
        push(current.keys.at(next_key++));
    }

    void push(int key) { host.push_char(static_cast<unsigned char>(key)); }

    // The key a player presses at what the screen shows inside a command.
    int answer() {
        if (shows_more(host))
            return ' ';
        const std::string question = open_question(host);
        if (const int reply = answer_question(question))
            return reply;
        if (next_key < current.keys.size())
            return current.keys[next_key++];
        // The targeting cursor stands on the map while the game still runs (after a death the
        // last screens follow).
        const bool aiming =
            game_state.game_started && view_geometry.in_view_window(coord_def(host.cursor_x() + 1, host.cursor_y() + 1));
        // The blink's prompt gives way to the cursor's descriptions once the cursor moves.
        blinking = blinking || screen_shows(host, "Blink to where?");
        if (aiming && blinking)
            return aim_key(escape_cell());
        if (aiming && current.aims)
            return aim_key(current.aim_cell);
        // Anything else is left the way a player leaves what it did not ask for.
        return ++escapes <= 3 ? key_escape : escapes == 4 ? '\r' : ' ';
    }

    int answer_question(const std::string& q) {
        const auto starts = [&q](const char* text) { return q.rfind(text, 0) == 0; };
        if (starts("Increase (S)trength")) {
            if (you.char_class == CLASS_WIZARD || you.char_class == CLASS_CONJURER)
                return 'i';
            return you.char_class == CLASS_HUNTER ? 'd' : 's';
        }
        if (starts("Really step onto that"))
            return current.cross_trap ? 'Y' : 'N';
        if (starts("Butcher "))
            return name_has(q, "rotting") ? 'N' : 'Y';
        if (starts("Eat ") && !starts("Eat which"))
            return current.eat_floor_chunk && name_has(q, "chunk") && edible(q) && decide.good_meat(q) ? 'Y' : 'N';
        if (starts("Pick up ") && name_has(q, "(y/n"))
            return decide.wants_named_floor_item(q.substr(8, q.rfind('?') - 8)) ? 'y' : 'n';
        if (starts("Could not pick up") || starts("Stop exploring?") || starts("Really attack this helpless"))
            return 'Y';
        static constexpr const char* refused[] = {
            "Do you really want to step there?", "Are you sure you want to eat this rotten meat?",
            "Are you sure you want to leave the Dungeon?", "Are you sure you want to cancel this blink?",
            "Drink from the", "Read it?", "Really target yourself?", "Save game and exit?",
            "Do you want to try to take the net off", "Really renounce", "Are you sure?", "Try anyway?"};
        for (const char* text : refused)
            if (starts(text))
                return 'N';
        return 0;
    }

    // Walks the targeting cursor one cell toward the cell, or chooses it there.
    int aim_key(const coord_def& cell) {
        const coord_def cursor = cursor_cell(host);
        if (cursor == cell)
            return '.';
        if (++aim_moves > 2 * view_window_size)
            return key_escape;
        char best = 0;
        int nearest = steps_between(cursor, cell);
        for (const direction_key& row : direction_keys) {
            const int d = steps_between(hex_cell_plus(cursor, row.direction), cell);
            if (d < nearest) {
                nearest = d;
                best = row.key;
            }
        }
        return best ? best : key_escape;
    }

    // The seen cell farthest from the hostiles in view, to blink to.
    static coord_def escape_cell() {
        const std::vector<shown_monster> shown = shown_hostiles();
        coord_def best = you.grid_pos;
        int best_distance = -1;
        for (int dx = -sight_window_radius; dx <= sight_window_radius; ++dx)
            for (int dy = -sight_window_radius; dy <= sight_window_radius; ++dy) {
                const coord_def c = you.grid_pos + coord_def(dx, dy);
                if (!in_bounds(c) || c == you.grid_pos || !see_grid(c) || !remembered_walkable(c, false) ||
                    holds_shown_monster(c, shown))
                    continue;
                int nearest = 1000;
                for (const shown_monster& m : shown)
                    nearest = std::min(nearest, steps_between(c, m.cell));
                if (nearest > best_distance) {
                    best_distance = nearest;
                    best = c;
                }
            }
        return best;
    }

    headless_host& host;
    limits bound;
    trace_function tell;
    policy decide;
    message_reader reader;
    command current;
    std::size_t next_key = 0;
    int keys_this_command = 0;
    int idle_commands = 0;
    int aim_moves = 0;
    int escapes = 0;
    bool blinking = false;
    int turns_at_command = -1;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// ---- A game in a child process ----

namespace child_detail {

// Where the child sends its result; the game's end after a death finds it here.
inline int& result_fd() {
    static int fd = -1;
    return fd;
}

inline void send_result(const result& r) {
    std::fflush(nullptr);
    const std::string line = r.to_line() + "\n";
    (void)!write(result_fd(), line.data(), line.size());
}

// The game ends the program at a death: the log file's last entry says how it ended.
inline result death_result() {
    result r{"failed", dungeon_level(), you.num_turns, "", "the program ended without a death in its log file",
             cells_remembered()};
    std::FILE* file = std::fopen(log_file_path().c_str(), "r");
    if (!file)
        return r;
    score_entry entry, last;
    bool any = false;
    while (read_score_line(file, entry)) {
        last = entry;
        any = true;
    }
    std::fclose(file);
    if (any) {
        const std::string killer = last.killer_description();
        r = {"died", last.branch == BRANCH_DUNGEON ? last.depth : 0, last.turns,
             killer.empty() ? last.death_description(description_verbosity::terse) : killer, "", cells_remembered()};
    }
    return r;
}

// The game's own directory, removed however the child ends.
inline std::string& game_dir() {
    static std::string dir;
    return dir;
}

inline void remove_game_dir() {
    std::error_code ignored;
    std::filesystem::remove_all(game_dir(), ignored);
}

}  // namespace child_detail

// A fresh directory for a game's files, ending in "/"; empty when none could be made.
inline std::string make_game_dir() {
    std::string dir = std::filesystem::temp_directory_path().string() + "/quarn_careful_XXXXXX";
    return mkdtemp(dir.data()) ? dir + "/" : "";
}

// Forks a child that plays the seeded game of the start in the directory and writes its
// result line to the pipe; returns the child's process and its end of the pipe.
inline std::pair<pid_t, int> fork_game(const start_kind& start, unsigned seed, const std::string& data_dir,
                                       const std::string& dir, const limits& bounds,
                                       const game::trace_function& trace) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        throw std::runtime_error("careful player: no pipe");
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("careful player: no fork");
    if (pid > 0) {
        close(pipe_ends[1]);
        return {pid, pipe_ends[0]};
    }
    close(pipe_ends[0]);
    child_detail::result_fd() = pipe_ends[1];
    if (dir.empty()) {
        child_detail::send_result({"failed", 1, 0, "", "no temporary directory"});
        _exit(0);
    }
    child_detail::game_dir() = dir;
    // A death ends the program.
    std::atexit([] {
        const result died = child_detail::death_result();
        child_detail::remove_game_dir();
        child_detail::send_result(died);
        _exit(0);
    });
    result outcome;
    try {
        headless_console console(80, 24, headless_console::game_later);
        start_game(console.host, start, seed, dir, data_dir);
        outcome = game(console.host, bounds, trace).play();
    } catch (const std::exception& e) {
        outcome = {"failed", dungeon_level(), you.num_turns, "", e.what(), cells_remembered()};
    }
    child_detail::remove_game_dir();
    child_detail::send_result(outcome);
    _exit(0);
}

// Games in child processes, at most a given number at once. A child that ends without a
// result, or runs a minute past the game's wall-clock bound (it is killed), is reported so.
class game_pool {
public:
    explicit game_pool(int workers) : most(workers < 1 ? 1 : workers) {}

    bool has_room() const { return static_cast<int>(running.size()) < most; }
    bool empty() const { return running.empty(); }

    void start(std::size_t tag, const start_kind& start, unsigned seed, const std::string& data_dir,
               const limits& bounds, const game::trace_function& trace = {}) {
        // Made here, so that it goes even when the child is killed.
        const std::string dir = make_game_dir();
        const auto [pid, fd] = fork_game(start, seed, data_dir, dir, bounds, trace);
        running.push_back({tag, pid, fd, std::chrono::steady_clock::now(), bounds.seconds + 60, "", false, dir});
    }

    // Waits until a game ends: its tag and result.
    std::pair<std::size_t, result> next_result() {
        for (;;) {
            std::vector<pollfd> fds;
            for (const child& c : running)
                fds.push_back({c.fd, POLLIN, 0});
            const int ready = poll(fds.data(), fds.size(), 1000);
            for (std::size_t i = 0; i < running.size(); ++i) {
                child& c = running[i];
                if (ready > 0 && fds[i].revents != 0) {
                    char buffer[4096];
                    const ssize_t n = read(c.fd, buffer, sizeof buffer);
                    if (n > 0) {
                        c.text.append(buffer, static_cast<std::size_t>(n));
                    } else {
                        const child ended = c;
                        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
                        return {ended.tag, collect(ended)};
                    }
                }
                if (!c.killed && std::chrono::steady_clock::now() - c.started > std::chrono::seconds(c.seconds)) {
                    kill(c.pid, SIGKILL);
                    c.killed = true;
                }
            }
        }
    }

private:
    struct child {
        std::size_t tag;
        pid_t pid;
        int fd;
        std::chrono::steady_clock::time_point started;
        int seconds;
        std::string text;
        bool killed;
        std::string dir;
    };

    static result collect(const child& c) {
        close(c.fd);
        int status = 0;
        waitpid(c.pid, &status, 0);
        if (!c.dir.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(c.dir, ignored);
        }
        if (c.killed)
            return {"stalled", 0, 0, "", "the game hung: killed after " + std::to_string(c.seconds) + " seconds"};
        const std::size_t end = c.text.find('\n');
        if (end == std::string::npos) {
            const std::string how = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                                        : "ended with exit code " + std::to_string(WEXITSTATUS(status));
            return {"failed", 0, 0, "", "the game " + how + " without a result"};
        }
        return result::from_line(c.text.substr(0, end));
    }

    int most;
    std::vector<child> running;
};

}  // namespace careful
