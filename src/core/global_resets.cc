/*
 * Keeps one list of reset functions sorted by rank at every insertion, so running the resets and
 * listing their names are plain front-to-back walks.
 */
#include "core/global_resets.h"

#include <algorithm>

namespace {

struct registered_reset {
    int rank;
    void (*reset)();
    std::vector<std::string> globals;
};

// Filled while the program's static objects are built, so it is made on first use.
std::vector<registered_reset>& registry() {
    static std::vector<registered_reset> resets;
    return resets;
}

}  // namespace

global_reset_registration::global_reset_registration(int rank, void (*reset)(),
                                                     std::initializer_list<const char*> globals) {
    std::vector<registered_reset>& resets = registry();
    registered_reset entry{rank, reset, std::vector<std::string>(globals.begin(), globals.end())};
    // The first entry of higher rank: rank 1 added to ranks 0, 1, 2 goes in at index 2, after its
    // equal.
    const auto at = std::upper_bound(resets.begin(), resets.end(), rank,
                                     [](int r, const registered_reset& e) { return r < e.rank; });
    resets.insert(at, std::move(entry));
}

void reset_all_globals() {
    // A reset must not register another one, as the insertion would invalidate this loop's
    // iterators.
    for (const registered_reset& entry : registry())
        entry.reset();
}

std::vector<std::string> registered_global_names() {
    std::vector<std::string> names;
    // Names registered twice appear twice.
    for (const registered_reset& entry : registry())
        names.insert(names.end(), entry.globals.begin(), entry.globals.end());
    return names;
}
