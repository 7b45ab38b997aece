// The charges a rod starts with.
#include "items/rod_charges.h"

#include "core/random.h"

namespace {
constexpr int weakest_rod_kind = 22;
}

void init_rod_charges(item_record& rod) {
    const int units = rod.kind == weakest_rod_kind ? random_range(6, 9) : random_range(9, 14);
    // A roll of 12 stores 1200. plus copies plus2, so plus2 has to be set first.
    rod.plus2 = static_cast<short>(100 * units);
    rod.plus = rod.plus2;
}
