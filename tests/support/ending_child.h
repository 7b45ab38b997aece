// A child process for tests of code that ends the program: its standard input and error stream
// are pipes the test writes to and reads from.
#pragma once

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs body in a forked child; 99 is its exit code when body returns.
class ending_child {
public:
    // How long the waits below give the child: a minute, as a sanitized child on a loaded
    // machine (or under valgrind) can take many times its usual second. A wait ends as soon
    // as what it waits for comes.
    static constexpr int wait_steps = 6000;  // of 10 ms

    template <typename Body>
    explicit ending_child(Body body, bool with_stdin = true) {
        int in_pipe[2];
        int err_pipe[2];
        if (pipe(in_pipe) != 0 || pipe(err_pipe) != 0)
            throw std::runtime_error("pipe");
        pid = fork();
        if (pid == 0) {
            dup2(in_pipe[0], 0);
            dup2(err_pipe[1], 2);
            close(in_pipe[0]);
            close(in_pipe[1]);
            close(err_pipe[0]);
            close(err_pipe[1]);
            if (!with_stdin)
                close(0);
            body();
            _exit(99);  // end_program returned
        }
        close(in_pipe[0]);
        close(err_pipe[1]);
        to_child = in_pipe[1];
        from_child = err_pipe[0];
        fcntl(from_child, F_SETFL, O_NONBLOCK);
    }
    ~ending_child() {
        if (pid > 0 && !reaped) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(to_child);
        close(from_child);
    }

    // Everything the child wrote to its error stream until it contains want or the wait ends.
    std::string read_until(const std::string& want) {
        for (int i = 0; i < wait_steps && err.find(want) == std::string::npos; ++i) {
            char buf[256];
            const ssize_t n = read(from_child, buf, sizeof buf);
            if (n > 0)
                err.append(buf, static_cast<std::size_t>(n));
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return err;
    }
    // Everything the child wrote, once it has ended.
    std::string all_written() {
        char buf[256];
        ssize_t n;
        while ((n = read(from_child, buf, sizeof buf)) > 0)
            err.append(buf, static_cast<std::size_t>(n));
        return err;
    }
    // The exit code, or -1 when the child has not ended within the wait.
    int exit_code() {
        for (int i = 0; i < wait_steps; ++i) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                reaped = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    bool still_running() {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) == 0;
    }
    void type(const char* text) { (void)!write(to_child, text, std::strlen(text)); }

private:
    pid_t pid = -1;
    int to_child = -1;
    int from_child = -1;
    bool reaped = false;
    std::string err;
};

