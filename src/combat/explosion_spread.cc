#include "combat/explosion_spread.h"

#include <array>

#include "combat/bolt.h"
#include "core/hex_region.h"
#include "names/feature_names.h"
#include "world/level_state.h"

namespace {

constexpr int side = 2 * explosion_max_radius + 1;
constexpr int no_step = 6;
constexpr int most_cost = explosion_max_radius * explosion_cost_per_radius;

// The six unit steps, east first and on clockwise as a ring of radius 1 walks them.
constexpr std::array<hex_vec, 6> unit_steps = [] {
    std::array<hex_vec, 6> steps{};
    int i = 0;
    for (const hex_vec& d : hex_ring(1, 0))
        steps[i++] = d;
    return steps;
}();

constexpr int reverse_of(int step) { return (step + 3) % 6; }

// A search state is (offset, last step), and what it reaches depends only on those and the
// cost spent. Costs are positive, so the cheapest path to any offset never turns straight back;
// the one step the cheapest arrival forbids leads to the cell it came from, already marked more
// cheaply. The cheapest arrival at each offset is therefore all the search keeps.
class cheapest_first_spread {
public:
    cheapest_first_spread(const bolt& beam, const hex_pos& centre, int budget)
        : beam_(beam), centre_(centre), budget_(budget) {
        first_last_.fill(unsettled);
        passable_.fill(unknown);
        bucket_head_.fill(-1);
    }

    explosion_area run() {
        push(0, index_of(hex_zero), no_step);
        for (int cost = 0; cost <= budget_; ++cost)
            while (bucket_head_[cost] != -1) {
                const int entry = bucket_head_[cost];
                bucket_head_[cost] = next_[entry];
                settle(cost, pool_[entry] / 8, pool_[entry] % 8);
            }
        return area_;
    }

private:
    static constexpr int unsettled = -1;
    static constexpr signed char unknown = -1;
    // The centre pushes six entries, every other offset at most five.
    static constexpr int pool_size = 5 * side * side + 6;

    static int index_of(const hex_vec& o) { return (o.x + explosion_max_radius) * side + o.y + explosion_max_radius; }
    static hex_vec offset_of(int index) {
        return hex_vec(index / side - explosion_max_radius, index % side - explosion_max_radius);
    }

    void push(int cost, int index, int last) {
        if (used_ == pool_size)
            return;
        pool_[used_] = index * 8 + last;
        next_[used_] = bucket_head_[cost];
        bucket_head_[cost] = used_++;
    }

    void settle(int cost, int index, int last) {
        if (first_last_[index] != unsettled)
            return;
        first_last_[index] = last;
        const hex_vec offset = offset_of(index);
        area_.mark(offset);
        for (int step = 0; step < 6; ++step)
            if (last == no_step || step != reverse_of(last))
                step_on(cost, offset, step);
    }

    void step_on(int cost, const hex_vec& offset, int step) {
        const hex_vec d = unit_steps[step];
        const hex_vec next = offset + d;
        const int total = cost + explosion_step_cost(d, offset);
        if (total > budget_ || next.length() > explosion_max_radius)
            return;
        const int index = index_of(next);
        if (first_last_[index] != unsettled || !passes(index, next))
            return;
        push(total, index, step);
    }

    // Each cell's feature is read once, however many neighbours reach it.
    bool passes(int index, const hex_vec& offset) {
        signed char& known = passable_[index];
        if (known == unknown)
            known = explosion_passes(beam_, centre_ + offset) ? 1 : 0;
        return known == 1;
    }

    const bolt& beam_;
    hex_pos centre_;
    int budget_;
    explosion_area area_;
    std::array<int, side * side> first_last_;
    std::array<signed char, side * side> passable_;
    std::array<int, most_cost + 1> bucket_head_;
    std::array<int, pool_size> pool_;
    std::array<int, pool_size> next_;
    int used_ = 0;
};

}  // namespace

bool explosion_area::contains(const hex_vec& offset) const {
    return offset.length() <= explosion_max_radius &&
           marked[offset.x + explosion_max_radius][offset.y + explosion_max_radius];
}

void explosion_area::mark(const hex_vec& offset) {
    marked[offset.x + explosion_max_radius][offset.y + explosion_max_radius] = true;
}

bool explosion_passes(const bolt& beam, const hex_pos& cell) {
    if (!in_bounds(cell))
        return false;
    const int feature = current_level.feature_grid(cell);
    const bool stops = feature < feat::green_crystal_wall || feature == feat::wax_wall;
    return !stops || bolt_affects_wall(beam, feature);
}

explosion_area spread_explosion(const bolt& beam, const hex_pos& centre, int radius) {
    if (radius < 0)
        radius = 0;
    if (radius > explosion_max_radius)
        radius = explosion_max_radius;
    return cheapest_first_spread(beam, centre, radius * explosion_cost_per_radius).run();
}
