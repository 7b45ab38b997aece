// Tests on a monster type that never change.
#include "monsters/monster_type_predicates.h"

#include <gtest/gtest.h>

#include "world/monster_species.h"
#include "world/monster_type_ids.h"

namespace {

// The immobility table, built once, against its rule read afresh, over every type and past
// both ends, where the rule is asked directly.
TEST(monster_type_predicates, immobility_table_agrees_with_its_rule) {
    int immobile = 0;
    for (int type = -2; type <= NUM_MONSTERS + 1; ++type) {
        SCOPED_TRACE(type);
        const bool by_rule = type == MONS_FUNGUS || type == MONS_PLANT || type == MONS_OKLOB_PLANT ||
                             type == MONS_CURSE_SKULL || monster_type_is_statue(type) || monster_type_is_mimic(type);
        EXPECT_EQ(monster_type_is_immobile(type), by_rule);
        immobile += by_rule;
    }
    // The fixed four, the statues and the gold pile's kinds: a table of all false would fail above.
    EXPECT_GT(immobile, 4);
}

TEST(monster_type_predicates, mimics_and_statues_never_move) {
    for (const int type : {MONS_PILE_OF_GOLD_COINS, MONS_ORANGE_CRYSTAL_STATUE, MONS_ICE_STATUE, MONS_FUNGUS}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(monster_type_is_immobile(type));
    }
    EXPECT_FALSE(monster_type_is_immobile(MONS_ORC));
}

}  // namespace
