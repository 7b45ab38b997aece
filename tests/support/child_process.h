// Runs a program as a child for whole-program tests: no shell, no standard input, both
// output streams collected (or sent to /dev/null).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

struct child_run {
    int status = -1;     // as waitpid reports it; -1 when the program could not start
    int exit_code = -1;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
};

struct child_setup {
    std::string dir = {};  // the working directory; empty: ours
    const std::vector<std::string>* environment = nullptr;  // null: ours
    // Without capture the output goes to /dev/null: a program that leaves a server
    // behind (tmux) would otherwise keep the pipes open.
    bool capture = true;
};

namespace child_process_detail {

// Reads both pipes until they close, or until the program has ended and nothing more is
// waiting (the pipes may outlive it when it hands them on); then reaps it.
inline void collect(pid_t pid, int out_fd, int err_fd, child_run& run) {
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    bool ended = false;
    while (true) {
        const int ready = poll(fds, 2, ended ? 0 : 50);
        bool got = false;
        for (int i = 0; i < 2 && ready > 0; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
                got = true;
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
        if (fds[0].fd < 0 && fds[1].fd < 0)
            break;
        if (ended && !got)
            break;
        if (!ended && waitpid(pid, &run.status, WNOHANG) == pid)
            ended = true;
    }
    for (const pollfd& f : fds)
        if (f.fd >= 0)
            close(f.fd);
    if (!ended)
        waitpid(pid, &run.status, 0);
    if (WIFEXITED(run.status))
        run.exit_code = WEXITSTATUS(run.status);
}

}  // namespace child_process_detail

// Runs args[0] (looked up on the path when it names no directory) with the rest as its
// arguments.
inline child_run run_child(const std::vector<std::string>& args, const child_setup& setup = {}) {
    child_run run;
    int out_pipe[2];
    int err_pipe[2];
    if (args.empty() || pipe(out_pipe) != 0)
        return run;
    if (pipe(err_pipe) != 0) {
        close(out_pipe[0]);
        close(out_pipe[1]);
        return run;
    }
    std::vector<std::string> argv_text = args;
    std::vector<char*> argv;
    for (std::string& a : argv_text)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_text = setup.environment ? *setup.environment : std::vector<std::string>{};
    std::vector<char*> envp;
    for (std::string& e : env_text)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int null_in = open("/dev/null", O_RDONLY);
        dup2(null_in, 0);
        if (setup.capture) {
            dup2(out_pipe[1], 1);
            dup2(err_pipe[1], 2);
        } else {
            const int null_out = open("/dev/null", O_WRONLY);
            dup2(null_out, 1);
            dup2(null_out, 2);
        }
        close(out_pipe[0]);
        close(err_pipe[0]);
        close(out_pipe[1]);
        close(err_pipe[1]);
        if (!setup.dir.empty() && chdir(setup.dir.c_str()) != 0)
            _exit(126);
        execvpe(argv[0], argv.data(), setup.environment ? envp.data() : environ);
        _exit(127);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (pid < 0) {
        close(out_pipe[0]);
        close(err_pipe[0]);
        return run;
    }
    child_process_detail::collect(pid, out_pipe[0], err_pipe[0], run);
    return run;
}
