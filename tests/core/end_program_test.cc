#include "core/end_program.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// end_program in a child process whose standard input and error stream are pipes.
class ending_child {
public:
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

    // Everything the child wrote to its error stream until it contains want or time runs out.
    std::string read_until(const std::string& want) {
        for (int i = 0; i < 500 && err.find(want) == std::string::npos; ++i) {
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
    // The exit code, or -1 when the child has not ended within a few seconds.
    int exit_code() {
        for (int i = 0; i < 500; ++i) {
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

TEST(end_program, a_normal_end_writes_nothing_and_does_not_wait) {
    // The child's standard input stays open and empty: waiting would hang it.
    ending_child child([] { end_program(0, false); });
    EXPECT_EQ(child.exit_code(), 0);
    EXPECT_EQ(child.all_written(), "");
}

TEST(end_program, a_fatal_end_writes_the_error_and_waits_for_enter) {
    ending_child child([] {
        errno = ENOENT;
        end_program(1, true, "Cannot open %s", "saves/x.sav");
    });
    const std::string expected = std::string("Cannot open saves/x.sav: ") + std::strerror(ENOENT) +
                                 "\nHit Enter to continue...\n";
    EXPECT_EQ(child.read_until("continue...\n"), expected);
    EXPECT_TRUE(child.still_running());
    child.type("\n");
    EXPECT_EQ(child.exit_code(), 1);
}

TEST(end_program, the_message_is_cut_to_99_characters_before_the_error_text) {
    ending_child child([] {
        errno = EACCES;
        end_program(2, true, "%s", std::string(150, 'x').c_str());
    });
    child.type("\n");
    EXPECT_EQ(child.exit_code(), 2);
    EXPECT_EQ(child.read_until("continue...\n"),
              std::string(99, 'x') + ": " + std::strerror(EACCES) + "\nHit Enter to continue...\n");
}

TEST(end_program, a_message_keeps_its_own_line_feed_and_the_error_alone_is_written) {
    ending_child with_feed([] { end_program(0, false, "bye\n"); });
    EXPECT_EQ(with_feed.exit_code(), 0);
    EXPECT_EQ(with_feed.read_until("bye"), "bye\n");

    ending_child error_only([] {
        errno = ENOSPC;
        end_program(0, true);
    });
    EXPECT_EQ(error_only.exit_code(), 0);
    EXPECT_EQ(error_only.read_until("\n"), std::string(std::strerror(ENOSPC)) + "\n");
}

TEST(end_program, without_standard_input_a_fatal_end_does_not_wait) {
    ending_child child([] { end_program(1, false, "fatal"); }, false);
    EXPECT_EQ(child.exit_code(), 1);
    EXPECT_EQ(child.all_written(), "fatal\n");
}

}  // namespace
