// How far eight new characters get when a careful scripted player plays them: seeded games from
// a fresh start (tests/support/careful_game.h, with the policy of careful_policy.h), played
// through the game's own keys until the arrival on D:4, death or 30,000 turns. For each start:
// the share that reaches D:4, the deaths by level, the five commonest killers, the median turns,
// every game that stalled or failed with its seed; then one line a start,
// "Human Fighter: reached D:4 in 87 of 100".
// Usage: careful_player [seeds] [first seed] [workers]   (100 seeds from 1, one game at a time)
//        careful_player --show START SEED   one game with every command it typed, START being the
//                                           start's number in the list (1 to 8)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../tests/support/careful_game.h"
#include "game/front_hooks.h"
#include "names/species.h"
#include "world/monster_species.h"

namespace {

// The order matters: --show takes a position in this list counted from 1, and main works out a
// start from a game's number by the same order.
const careful::start_kind starts[] = {
    {"Human Fighter", SPECIES_HUMAN, CLASS_FIGHTER},     {"Hill Orc Berserker", SPECIES_HILL_ORC, CLASS_BERSERKER},
    {"Troll Fighter", SPECIES_TROLL, CLASS_FIGHTER},     {"Minotaur Fighter", SPECIES_MINOTAUR, CLASS_FIGHTER},
    {"Deep Elf Wizard", SPECIES_DEEP_ELF, CLASS_WIZARD}, {"Human Conjurer", SPECIES_HUMAN, CLASS_CONJURER},
    {"Mummy Priest", SPECIES_MUMMY, CLASS_PRIEST},       {"Halfling Hunter", SPECIES_HALFLING, CLASS_HUNTER},
};
constexpr int start_count = static_cast<int>(std::size(starts));

// Parallel lists: seeds[i] is the seed of games[i], so both must be appended to and reordered
// together.
struct start_figures {
    std::vector<careful::result> games;
    std::vector<unsigned> seeds;
};

// Takes a copy because it sorts. An even count averages the middle two: 40, 10, 30, 20 gives 25.
// An empty list gives 0, which is what a start that never reached D:4 shows.
double median(std::vector<int> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// Tallies by the outcome text. Games that neither reached D:4 nor died still count in the total
// and in the median turns, and are listed singly at the end. The list follows the order of
// f.games, so the caller sorts by seed first.
void print_start(const careful::start_kind& start, const start_figures& f) {
    const int games = static_cast<int>(f.games.size());
    int reached = 0;
    std::map<int, int> deaths_by_level;
    std::map<std::string, int> killers;
    std::vector<int> turns, reached_turns;
    for (const careful::result& r : f.games) {
        turns.push_back(r.turns);
        if (r.outcome == "reached") {
            ++reached;
            reached_turns.push_back(r.turns);
        } else if (r.outcome == "died") {
            ++deaths_by_level[r.depth];
            // The level is part of the key, so one kind of killer on two levels makes two entries.
            ++killers[r.killer + " on D:" + std::to_string(r.depth)];
        }
    }
    std::printf("%s: %d games\n", start.name, games);
    std::printf("    reached D:4: %d (%.0f %%)\n", reached, games ? 100.0 * reached / games : 0.0);
    std::printf("    deaths by level:");
    if (deaths_by_level.empty())
        std::printf(" none");
    for (const auto& [level, n] : deaths_by_level)
        std::printf("  D:%d %d", level, n);
    std::printf("\n    commonest killers:");
    std::vector<std::pair<std::string, int>> sorted(killers.begin(), killers.end());
    // The map hands over its entries in alphabetical order, and the stable sort keeps that order
    // among equal counts, so ties print the same way each time.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (sorted.empty())
        std::printf(" none");
    for (std::size_t i = 0; i < sorted.size() && i < 5; ++i)
        std::printf("%s %s (%d)", i ? "," : "", sorted[i].first.c_str(), sorted[i].second);
    std::printf("\n    median turns: %.0f (of the games that reached D:4: %.0f)\n", median(turns),
                median(reached_turns));
    for (std::size_t i = 0; i < f.games.size(); ++i) {
        const careful::result& r = f.games[i];
        if (r.outcome == "turn limit" || r.outcome == "stalled" || r.outcome == "failed")
            std::printf("    seed %u: %s on D:%d after %d turns: %s\n", f.seeds[i], r.outcome.c_str(), r.depth,
                        r.turns, r.detail.c_str());
    }
}

// Accepts a whole non-negative decimal number: "12" passes, while "", "12x" and "-3" fail. value
// is written even on failure, so callers must check the result before using it.
bool parse_number(const char* text, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 0;
}

// Returns the exit status, so main can leave with return usage().
int usage() {
    std::fprintf(stderr, "usage: careful_player [seeds] [first seed] [workers]\n"
                         "       careful_player --show START SEED   (START 1 to %d)\n",
                 start_count);
    return 2;
}

// Plays one game in a pool of one worker and prints each line the callback receives. start counts
// from 1 and must already be checked against the list. The status is 0 however the game ends.
int show_game(long start, long seed, const std::string& data_dir) {
    careful::game_pool pool(1);
    pool.start(0, starts[start - 1], static_cast<unsigned>(seed), data_dir, careful::limits{},
               [](const std::string& line) { std::printf("%s\n", line.c_str()); });
    const careful::result r = pool.next_result().second;
    std::printf("%s, seed %ld: %s on D:%d after %d turns%s%s\n", starts[start - 1].name, seed, r.outcome.c_str(),
                r.depth, r.turns, r.killer.empty() ? "" : ", killed by ", r.killer.c_str());
    if (!r.detail.empty())
        std::printf("%s\n", r.detail.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    install_front_hooks();
    init_monster_records();
    // The data is looked for beside the executable, so the working directory does not matter.
    // /proc/self/exe is a Linux path, and read_symlink throws if it cannot be read.
    const std::string data_dir =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/dat/";

    if (argc > 1 && std::string(argv[1]) == "--show") {
        long start = 0, seed = 0;
        // The argument count is tested first, so argv[2] and argv[3] are read only when they
        // exist.
        if (argc != 4 || !parse_number(argv[2], start) || !parse_number(argv[3], seed) || start < 1 ||
            start > start_count)
            return usage();
        return show_game(start, seed, data_dir);
    }
    // Defaults for arguments left out; each is parsed only if given. A first seed of 0 is
    // accepted, but at least one seed and one worker are required.
    long seeds = 100, first = 1, workers = 1;
    if ((argc > 1 && !parse_number(argv[1], seeds)) || (argc > 2 && !parse_number(argv[2], first)) ||
        (argc > 3 && !parse_number(argv[3], workers)) || argc > 4 || seeds < 1 || workers < 1)
        return usage();

    std::vector<start_figures> figures(start_count);
    careful::game_pool pool(static_cast<int>(workers));
    // Games are numbered from 0, all seeds of one start before the next start. With 100 seeds from
    // 1, game 250 is start index 2, the Troll Fighter, on seed 51.
    const long total = seeds * start_count;
    long started = 0, finished = 0, reached = 0;
    const careful::limits bounds;
    // Each round starts games while the pool has room, then takes one result. The loop runs on
    // finished rather than started, so games still under way after the last start are collected
    // too.
    while (finished < total) {
        while (started < total && pool.has_room()) {
            const int start = static_cast<int>(started / seeds);
            pool.start(static_cast<std::size_t>(started), starts[start],
                       static_cast<unsigned>(first + started % seeds), data_dir, bounds);
            ++started;
        }
        const auto [tag, r] = pool.next_result();
        // Results may come back in another order than the games were started, so the start and
        // seed are worked out again from the tag, not from started.
        const int start = static_cast<int>(tag / static_cast<std::size_t>(seeds));
        figures[start].games.push_back(r);
        figures[start].seeds.push_back(static_cast<unsigned>(first + static_cast<long>(tag) % seeds));
        ++finished;
        reached += r.outcome == "reached";
        // Progress goes to stderr and rewrites its own line through the carriage return, so
        // redirecting stdout captures the report alone.
        std::fprintf(stderr, "\r%ld of %ld games, %ld reached D:4 (last: %s seed %ld, %s)   ", finished, total,
                     reached, starts[start].name, first + static_cast<long>(tag) % seeds, r.outcome.c_str());
    }
    std::fprintf(stderr, "\n");

    std::printf("careful games on seeds %ld..%ld, to the arrival on D:4, death or %d turns\n\n", first,
                first + seeds - 1, bounds.turns);
    for (int s = 0; s < start_count; ++s) {
        // The games in seed order, whatever order they ended in.
        std::vector<std::size_t> order(figures[s].games.size());
        // Sorts indices instead of the lists, so one order can be applied to games and seeds
        // alike: seeds 3, 1, 2 give the order 1, 2, 0.
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return figures[s].seeds[a] < figures[s].seeds[b];
        });
        start_figures sorted;
        for (const std::size_t i : order) {
            sorted.games.push_back(figures[s].games[i]);
            sorted.seeds.push_back(figures[s].seeds[i]);
        }
        figures[s] = sorted;
        print_start(starts[s], figures[s]);
        std::printf("\n");
    }
    // A separate pass, so the one-line summaries stand together after all the detailed reports.
    for (int s = 0; s < start_count; ++s) {
        int n = 0;
        for (const careful::result& r : figures[s].games)
            n += r.outcome == "reached";
        std::printf("%s: reached D:4 in %d of %zu\n", starts[s].name, n, figures[s].games.size());
    }
    return 0;
}
