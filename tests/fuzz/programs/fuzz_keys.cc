// The long run of the key fuzzer, and the replay of one key list.
//   fuzz_keys SEEDS KEYS [FIRST_SEED [WORKERS]]   plays SEEDS seeds (from FIRST_SEED, 1 by
//                                       default) of KEYS random keys each, WORKERS (1 by default)
//                                       side by side; prints each seed, each fault, and what the
//                                       run covered
//   fuzz_keys --replay SEED FILE        plays the start and keys written in FILE ("-": the
//                                       standard input)
// A fault prints the seed, the start and the keys up to it, replayed once to see that it
// repeats; the start and keys also go to fuzz-fault-SEED.keys in the working directory, its
// first line "start: " and the start's text (nothing after it for the fixture character).
// Exit code 0 when no fault was seen, 1 when one was, 2 for bad arguments.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "../fuzz_seed_pool.h"
#include "../key_fuzzer.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: fuzz_keys SEEDS KEYS [FIRST_SEED [WORKERS]]\n       fuzz_keys --replay SEED FILE\n");
    return 2;
}

bool parse_count(const char* text, unsigned long& value) {
    char* end = nullptr;
    value = std::strtoul(text, &end, 10);
    return end != text && *end == '\0';
}

const std::string start_prefix = "start: ";

// Prints the fault, writes its start and keys to a file, and replays them once.
void report(const fuzz_fault& fault) {
    std::cout << fault_report(fault);
    const std::string file = "fuzz-fault-" + std::to_string(fault.seed) + ".keys";
    std::ofstream(file) << start_prefix << fuzz_start_to_text(fault.start) << "\n" << keys_to_text(fault.keys) << "\n";
    const fuzz_outcome again = replay_fuzz_keys(fault.seed, fault.start, fault.keys);
    std::cout << "keys written to " << file << "; replay: fuzz_keys --replay " << fault.seed << " " << file
              << "\n"
              << (again.fault && again.fault->what == fault.what ? "replayed: the same fault\n"
                  : again.fault ? "replayed: another fault: " + again.fault->what + "\n"
                                : std::string("replayed: no fault (the run does not repeat)\n"))
              << std::flush;
}

int replay(unsigned seed, const std::string& file) {
    std::stringstream text;
    if (file == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "fuzz_keys: cannot read %s\n", file.c_str());
            return 2;
        }
        text << in.rdbuf();
    }
    std::string keys_text = text.str();
    fuzz_start start;
    std::vector<fuzz_key> keys;
    try {
        if (keys_text.rfind(start_prefix, 0) == 0) {
            const std::size_t end = keys_text.find('\n');
            start = fuzz_start_from_text(keys_text.substr(start_prefix.size(), end - start_prefix.size()));
            keys_text = end == std::string::npos ? "" : keys_text.substr(end + 1);
        }
        keys = keys_from_text(keys_text);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "fuzz_keys: %s\n", e.what());
        return 2;
    }
    const fuzz_outcome outcome = replay_fuzz_keys(seed, start, keys);
    if (outcome.fault) {
        std::cout << fault_report(*outcome.fault);
        return 1;
    }
    std::cout << "seed " << seed << ": " << keys.size() << " keys, no fault\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned long seed = 0;
    if (argc == 4 && std::string(argv[1]) == "--replay")
        return parse_count(argv[2], seed) ? replay(static_cast<unsigned>(seed), argv[3]) : usage();
    unsigned long seeds = 0, keys = 0, first = 1, workers = 1;
    if (argc < 3 || argc > 5 || !parse_count(argv[1], seeds) || !parse_count(argv[2], keys) ||
        (argc >= 4 && !parse_count(argv[3], first)) || (argc == 5 && !parse_count(argv[4], workers)))
        return usage();
    const auto began = std::chrono::steady_clock::now();
    const std::vector<fuzz_seed_result> results = run_fuzz_seeds(
        static_cast<unsigned>(first), static_cast<unsigned>(seeds), keys, static_cast<unsigned>(workers),
        [](const fuzz_seed_result& r) {
            const fuzz_outcome& o = r.outcome;
            std::cout << "seed " << r.seed << ": " << o.keys.size() << " keys in " << r.seconds << " s, " << o.games
                      << " games, " << o.restores << " restores, " << o.character << (o.fault ? ", FAULT" : "")
                      << "\n"
                      << std::flush;
            if (o.fault)
                report(*o.fault);
        });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const fuzz_run_summary sum = summarise_fuzz_run(results);
    std::cout << fuzz_run_report(sum) << sum.keys << " keys in " << seconds
              << " s: " << static_cast<long>(static_cast<double>(sum.keys) / seconds) << " keys per second\n";
    if (results.size() != seeds)
        std::cout << seeds - results.size() << " seeds gave no result: a worker died\n";
    return sum.faults || results.size() != seeds ? 1 : 0;
}
