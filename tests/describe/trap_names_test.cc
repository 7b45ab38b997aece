/*
 * Checks that trap numbers and names convert both ways and agree, and what numbers outside the
 * table, request words and unknown names give.
 */
#include "describe/trap_names.h"

#include <gtest/gtest.h>

namespace {

TEST(trap_names, one_table_names_the_types_both_ways) {
    const char* const names[] = {"dart", "arrow", "spear", "axe", "teleport", "amnesia",
                                 "blade", "bolt", "net", "vav", "needle"};
    // names needs an entry for every number below num_trap_types, or this loop reads past its end.
    for (int type = 0; type < num_trap_types; ++type) {
        SCOPED_TRACE(type);
        EXPECT_STREQ(trap_name(type), names[type]);
        EXPECT_EQ(trap_type_from_name(names[type]), type);
    }
    EXPECT_EQ(trap_name(-1), nullptr);
    EXPECT_EQ(trap_name(11), nullptr);
    EXPECT_EQ(trap_type_from_name("any"), 255);
    EXPECT_EQ(trap_type_from_name("random"), 255);
    EXPECT_EQ(trap_type_from_name("suitable"), 253);
    // Case counts: "vav" gives 9, "Vav" nothing.
    EXPECT_EQ(trap_type_from_name("Vav"), -1);
}

}  // namespace
