// Plays a run of key fuzzer seeds side by side in worker processes, and sums up what the run
// covered: species, classes, places, and the commands that took effect, by kind. The workers
// are forked before anything else runs, so each plays its seeds as a lone program would.
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "key_fuzzer.h"

// Seeds are dealt out to the workers in strides, and each worker writes every finished result as
// one line of text into its own pipe. The parent polls the pipes, gathers bytes until a line is
// whole, parses it back into a result and sorts the lot by seed. The writer and the reader of a
// line must agree on the order of its fields. A seed's start is not sent: the reader and the
// summary choose it again from the seed, so that choice must depend on the seed alone.
struct fuzz_seed_result {
    unsigned seed = 0;
    double seconds = 0;
    fuzz_outcome outcome;
};

namespace fuzz_seed_pool_detail {

// Tab ends a field and newline ends a result, so neither may stand raw inside a text. The
// backslash is doubled so that a real backslash before a "t" is not read back as a tab.
inline std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

inline std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash with nothing after it is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c;
    }
    return out;
}

inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    // getline gives no empty part after a last separator. Without this, a fault with empty error
    // output would split into 11 fields instead of 12, and result_from_line would drop the fault.
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

// One seed's result as one line of tab-separated fields.
inline std::string result_line(const fuzz_seed_result& r) {
    const fuzz_outcome& o = r.outcome;
    std::string effects, places;
    for (const long n : o.effects)
        effects += (effects.empty() ? "" : ",") + std::to_string(n);
    for (const std::string& place : o.places)
        places += (places.empty() ? "" : ",") + place;
    std::string line = std::to_string(r.seed) + "\t" + std::to_string(r.seconds) + "\t" + std::to_string(o.keys.size()) +
                       "\t" + std::to_string(o.games) + "\t" + std::to_string(o.restores) + "\t" + effects + "\t" +
                       places + "\t" + escaped(o.character) + "\t" + (o.fault ? "1" : "0");
    // A line has nine fields without a fault and twelve with one.
    if (o.fault)
        line += "\t" + escaped(o.fault->what) + "\t" + keys_to_text(o.fault->keys) + "\t" + escaped(o.fault->error_output);
    return line + "\n";
}

inline fuzz_seed_result result_from_line(const std::string& line) {
    const std::vector<std::string> f = split(line, '\t');
    if (f.size() < 9)
        throw std::runtime_error("key fuzzer pool: a broken result line");
    fuzz_seed_result r;
    r.seed = static_cast<unsigned>(std::stoul(f[0]));
    r.seconds = std::stod(f[1]);
    fuzz_outcome& o = r.outcome;
    o.keys.resize(std::stoul(f[2]));  // the count is what the summary needs
    o.games = std::stoi(f[3]);
    o.restores = std::stoi(f[4]);
    const std::vector<std::string> effects = split(f[5], ',');
    // Bounded by both sizes: surplus numbers are ignored, and effects without a number keep their
    // initial value.
    for (std::size_t i = 0; i < effects.size() && i < o.effects.size(); ++i)
        o.effects[i] = std::stol(effects[i]);
    for (const std::string& place : split(f[6], ','))
        if (!place.empty())
            o.places.insert(place);
    o.character = unescaped(f[7]);
    if (f[8] == "1" && f.size() >= 12) {
        o.fault = fuzz_fault{r.seed, choose_fuzz_start(r.seed), keys_from_text(f[10]), unescaped(f[9]),
                             unescaped(f[11])};
        // Real keys travel only with a fault; other results hold a list of the right length filled
        // with default values.
        o.keys = o.fault->keys;
    }
    return r;
}

[[noreturn]] inline void work(unsigned first, unsigned count, std::size_t keys, unsigned worker, unsigned workers,
                              int fd) {
    // With first 10, count 7 and 3 workers, worker 0 plays 10, 13 and 16, worker 1 plays 11 and
    // 14, and worker 2 plays 12 and 15.
    for (unsigned s = first + worker; s < first + count; s += workers) {
        const auto began = std::chrono::steady_clock::now();
        fuzz_seed_result r;
        r.seed = s;
        r.outcome = fuzz_random_keys(s, keys);
        r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        const std::string line = result_line(r);
        // A pipe may take only part of a line at a time, so the rest is offered again.
        for (std::size_t done = 0; done < line.size();) {
            const ssize_t n = write(fd, line.data() + done, line.size() - done);
            if (n <= 0)
                _exit(1);
            done += static_cast<std::size_t>(n);
        }
    }
    // _exit skips the exit handlers and stdio buffers the child inherited from the parent.
    _exit(0);
}

}  // namespace fuzz_seed_pool_detail

// Plays the seeds first .. first + count - 1 with keys keys each, in workers processes; each
// result goes to each as it comes in, and all come back in seed order. A worker that dies
// loses its later seeds, which then have no result.
inline std::vector<fuzz_seed_result> run_fuzz_seeds(unsigned first, unsigned count, std::size_t keys, unsigned workers,
                                                    const std::function<void(const fuzz_seed_result&)>& each = {}) {
    using namespace fuzz_seed_pool_detail;
    // No worker is left without a seed, except that a count of 0 still starts one, which ends at
    // once.
    workers = std::max(1u, std::min(workers, count));
    std::vector<pollfd> pipes;
    std::vector<pid_t> pids;
    // Output still buffered at the fork would be copied into each child and could be printed
    // again.
    std::fflush(nullptr);
    for (unsigned w = 0; w < workers; ++w) {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("key fuzzer pool: no pipe");
        const pid_t pid = fork();
        if (pid < 0)
            throw std::runtime_error("key fuzzer pool: no fork");
        if (pid == 0) {
            close(fds[0]);
            for (const pollfd& p : pipes)
                close(p.fd);
            work(first, count, keys, w, workers, fds[1]);
        }
        // The parent must drop its copy of the write end, or read would never report the end of
        // the pipe and the loop below would not finish.
        close(fds[1]);
        pipes.push_back({fds[0], POLLIN, 0});
        pids.push_back(pid);
    }
    std::vector<fuzz_seed_result> results;
    std::vector<std::string> pending(workers);
    for (std::size_t open = workers; open > 0;) {
        if (poll(pipes.data(), pipes.size(), -1) < 0)
            continue;
        for (std::size_t w = 0; w < pipes.size(); ++w) {
            // poll skips negative descriptors, which mark closed pipes. Any event counts, not just
            // POLLIN, since a worker's exit may show as a hang-up alone.
            if (pipes[w].fd < 0 || pipes[w].revents == 0)
                continue;
            char buffer[65536];
            const ssize_t n = read(pipes[w].fd, buffer, sizeof buffer);
            // An unfinished line left in pending is dropped here.
            if (n <= 0) {
                close(pipes[w].fd);
                pipes[w].fd = -1;
                --open;
                continue;
            }
            pending[w].append(buffer, static_cast<std::size_t>(n));
            // One read may bring several lines or end inside one, so whole lines are taken and the
            // remainder waits for the next read.
            for (std::size_t nl; (nl = pending[w].find('\n')) != std::string::npos;) {
                results.push_back(result_from_line(pending[w].substr(0, nl)));
                pending[w].erase(0, nl + 1);
                if (each)
                    each(results.back());
            }
        }
    }
    for (const pid_t pid : pids)
        waitpid(pid, nullptr, 0);
    std::sort(results.begin(), results.end(),
              [](const fuzz_seed_result& a, const fuzz_seed_result& b) { return a.seed < b.seed; });
    return results;
}

// What a run covered, summed over its seeds.
struct fuzz_run_summary {
    std::size_t seeds = 0, keys = 0, faults = 0, deeper_starts = 0;
    long games = 0, restores = 0;
    std::set<char> species, classes;
    std::set<std::string> places;
    std::array<long, num_fuzz_effects> effects{};
};

// Seeds that gave no result are not counted, so the seed total can be below the number asked for.
// For seeds 0 to 5, deeper_starts is 2, from seeds 0 and 3.
inline fuzz_run_summary summarise_fuzz_run(const std::vector<fuzz_seed_result>& results) {
    fuzz_run_summary sum;
    for (const fuzz_seed_result& r : results) {
        const fuzz_start start = choose_fuzz_start(r.seed);
        ++sum.seeds;
        sum.keys += r.outcome.keys.size();
        sum.faults += r.outcome.fault ? 1 : 0;
        sum.deeper_starts += start.place.empty() ? 0 : 1;
        sum.games += r.outcome.games;
        sum.restores += r.outcome.restores;
        sum.species.insert(start.race);
        sum.classes.insert(start.cls);
        sum.places.insert(r.outcome.places.begin(), r.outcome.places.end());
        for (int k = 0; k < num_fuzz_effects; ++k)
            sum.effects[k] += r.outcome.effects[k];
    }
    return sum;
}

inline std::string fuzz_run_report(const fuzz_run_summary& sum) {
    std::string text = std::to_string(sum.seeds) + " seeds, " + std::to_string(sum.keys) + " keys, " +
                       std::to_string(sum.games) + " games, " + std::to_string(sum.restores) + " restores, " +
                       std::to_string(sum.faults) + " faults\n" + std::to_string(sum.species.size()) + " species, " +
                       std::to_string(sum.classes.size()) + " classes, " + std::to_string(sum.deeper_starts) +
                       " deeper starts, " + std::to_string(sum.places.size()) + " places:";
    for (const std::string& place : sum.places)
        text += " " + place;
    text += "\ncommands that took effect:";
    // The effect index picks both the count and its name, so the two arrays must keep the same
    // order.
    for (int k = 0; k < num_fuzz_effects; ++k)
        text += std::string(k ? "," : "") + " " + std::to_string(sum.effects[k]) + " " + fuzz_effect_names[k];
    return text + "\n";
}
