/*
 * Picks the first listed player that resolves to an executable regular file, then starts it
 * through a short-lived middle process. That process's exit status carries the result of the spawn
 * back to the game. A true result therefore means that the player started, not that the sound was
 * heard.
 */
#include "platform/sound.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern char** environ;

const std::vector<std::string>& default_sound_players() {
    static const std::vector<std::string> players = {"paplay", "aplay"};
    return players;
}

// A directory can pass the X_OK check too, so the regular-file test is needed.
static bool is_executable_file(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// A name with a slash is taken as a path and not searched for; an empty result means nothing was
// found.
static std::string find_program(const std::string& name) {
    if (name.find('/') != std::string::npos)
        return is_executable_file(name) ? name : std::string();
    const char* path = std::getenv("PATH");
    if (!path)
        return std::string();
    // An empty entry of PATH means the current directory.
    const std::string_view dirs = path;
    size_t start = 0;
    // The bound includes dirs.size() so that a trailing colon still yields its empty entry:
    // "/bin:" gives start 0, then 5, which tries "./" plus the name, then 6, which ends the loop.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string_view::npos)
            end = dirs.size();
        std::string candidate(end > start ? dirs.substr(start, end - start) : std::string_view("."));
        candidate += '/';
        candidate += name;
        if (is_executable_file(candidate))
            return candidate;
        start = end + 1;
    }
    return std::string();
}

bool play_sound_with(const std::string& file, const std::vector<std::string>& players) {
    if (file.empty())
        return false;
    struct stat st;
    if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;

    std::string player;
    for (const auto& name : players) {
        player = find_program(name);
        if (!player.empty())
            break;
    }
    if (player.empty())
        return false;

    // The player runs as a grandchild, so that it is never left as a zombie of
    // the game and the game waits only for the short-lived middle process.
    const pid_t middle = fork();
    if (middle < 0)
        return false;
    if (middle == 0) {
        std::string arg0 = player;
        // A name that begins with a dash would be read as an option of the player.
        std::string arg1 = file[0] == '-' ? "./" + file : file;
        char* argv[] = {arg0.data(), arg1.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // With /dev/null on all three streams the player cannot take the game's keys or write over
        // its screen.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child;
        const int rc = posix_spawn(&child, arg0.c_str(), &actions, nullptr, argv, environ);
        // _exit skips the exit handlers copied by fork, such as the one that closes the terminal
        // the game is still using.
        _exit(rc == 0 ? 0 : 1);
    }
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool play_sound(const std::string& file) {
    return play_sound_with(file, default_sound_players());
}
