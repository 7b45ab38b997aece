/*
 * Finds a random free cell by guessing coordinates, and lists every free cell only when the
 * guesses run out. Both stages share the same test and the same square, so neither can return a
 * cell the other would reject, and each gives all free cells equal odds.
 */
#include "magic/landing_cells.h"

#include <vector>

#include "core/random.h"
#include "names/feature_names.h"
#include "world/level_state.h"

namespace {

constexpr int landing_low = 5;
constexpr int landing_span = 102;

bool landing_cell_by_counting(coord_def& out) {
    std::vector<coord_def> cells;
    for (int x = landing_low; x < landing_low + landing_span; ++x)
        for (int y = landing_low; y < landing_low + landing_span; ++y)
            if (is_landing_cell(coord_def(x, y)))
                cells.emplace_back(x, y);
    // Leaves before out is written and before a choice is drawn from an empty list.
    if (cells.empty())
        return false;
    out = cells[random2(static_cast<int>(cells.size()))];
    return true;
}

}  // namespace

bool is_landing_cell(const coord_def& cell) {
    const int feature = current_level.feature_grid(cell);
    return (feature == feat::floor || feature == feat::shallow_water) &&
           current_level.monster_grid(cell) == NO_MONSTER && current_level.cloud_grid(cell) == NO_CLOUD;
}

bool random_landing_cell(coord_def& out) {
    // The scan of 102 x 102 = 10404 cells is reached only after every draw has missed.
    for (int draw = 0; draw < random_landing_draws; ++draw) {
        const int x = landing_low + random2(landing_span);
        const int y = landing_low + random2(landing_span);
        if (is_landing_cell(coord_def(x, y))) {
            out = coord_def(x, y);
            return true;
        }
    }
    return landing_cell_by_counting(out);
}
