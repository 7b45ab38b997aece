// The long run of the key fuzzer, and the replay of one key list.
//   fuzz_keys SEEDS KEYS [FIRST_SEED]   plays SEEDS seeds (from FIRST_SEED, 1 by default) of KEYS
//                                       random keys each; prints each fault and the keys per second
//   fuzz_keys --replay SEED FILE        plays the keys written in FILE ("-": the standard input)
// A fault prints the seed and the keys up to it, cut to that prefix and replayed once to see
// that it repeats; the keys also go to fuzz-fault-SEED.keys in the working directory.
// Exit code 0 when no fault was seen, 1 when one was, 2 for bad arguments.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "../key_fuzzer.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: fuzz_keys SEEDS KEYS [FIRST_SEED]\n       fuzz_keys --replay SEED FILE\n");
    return 2;
}

bool parse_count(const char* text, unsigned long& value) {
    char* end = nullptr;
    value = std::strtoul(text, &end, 10);
    return end != text && *end == '\0';
}

// Prints the fault, writes its keys to a file, and replays them once.
void report(const fuzz_fault& fault) {
    std::cout << fault_report(fault);
    const std::string file = "fuzz-fault-" + std::to_string(fault.seed) + ".keys";
    std::ofstream(file) << keys_to_text(fault.keys) << "\n";
    const fuzz_outcome again = replay_fuzz_keys(fault.seed, fault.keys);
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
    std::vector<fuzz_key> keys;
    try {
        keys = keys_from_text(text.str());
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "fuzz_keys: %s\n", e.what());
        return 2;
    }
    const fuzz_outcome outcome = replay_fuzz_keys(seed, keys);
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
    unsigned long seeds = 0, keys = 0, first = 1;
    if ((argc != 3 && argc != 4) || !parse_count(argv[1], seeds) || !parse_count(argv[2], keys) ||
        (argc == 4 && !parse_count(argv[3], first)))
        return usage();
    int faults = 0;
    std::size_t played = 0;
    const auto began = std::chrono::steady_clock::now();
    for (unsigned long s = first; s < first + seeds; ++s) {
        const auto seed_began = std::chrono::steady_clock::now();
        const fuzz_outcome outcome = fuzz_random_keys(static_cast<unsigned>(s), keys);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - seed_began).count();
        played += outcome.keys.size();
        std::cout << "seed " << s << ": " << outcome.keys.size() << " keys in " << seconds << " s, "
                  << outcome.games << " games, " << outcome.restores << " restores"
                  << (outcome.fault ? ", FAULT" : "") << "\n"
                  << std::flush;
        if (outcome.fault) {
            ++faults;
            report(*outcome.fault);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << played << " keys in " << seconds << " s: " << static_cast<long>(played / seconds)
              << " keys per second; " << faults << " faults\n";
    return faults ? 1 : 0;
}
