// The piety price of an ability: its three ways of being made and when it shows at all.
#include "religion/piety_cost.h"

#include <gtest/gtest.h>

namespace {

TEST(piety_cost, the_default_rule_fixed_and_between_make_their_ranges) {
    const struct {
        piety_cost cost;
        int base, range, rolls;
        bool nonzero;
    } cases[] = {
        {piety_cost(0), 0, 0, 1, false},
        {piety_cost(5), 5, 4, 1, true},
        {piety_cost(4), 4, 3, 1, true},
        {piety_cost::fixed(3), 3, 0, 1, true},
        {piety_cost::fixed(0), 0, 0, 1, false},
        {piety_cost::between(2, 6, 3), 2, 5, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + "/" + std::to_string(c.range));
        EXPECT_EQ(c.cost.base, c.base);
        EXPECT_EQ(c.cost.range, c.range);
        EXPECT_EQ(c.cost.rolls, c.rolls);
        EXPECT_EQ(c.cost.is_nonzero(), c.nonzero);
    }
}

}  // namespace
