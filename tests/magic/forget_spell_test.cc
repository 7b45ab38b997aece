/*
 * Checks that forgetting removes exactly one known spell, chosen at random. Globals are reset and
 * the same three spells learned again for each seed.
 */
#include "magic/forget_spell.h"

#include <gtest/gtest.h>

#include <set>

#include "../support/global_reset.h"
#include "core/random.h"
#include "magic/spell_letters.h"
#include "world/player.h"

namespace {

class forgetting : public clean_globals {};

int known_spells() {
    int count = 0;
    for (int slot = 0; slot < MAX_KNOWN_SPELLS; ++slot)
        count += you.spells[slot] != SPELL_NONE;
    return count;
}

TEST_F(forgetting, one_known_spell_goes_and_each_can_be_the_one) {
    // With no spells known there is nothing to forget, and the call reports false.
    EXPECT_FALSE(forget_random_spell());
    const int spells[] = {3, 5, 59};
    std::set<int> forgotten;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        reset_all_globals();
        for (int spell : spells)
            ASSERT_TRUE(add_known_spell(spell));
        seed_rng(seed);
        EXPECT_TRUE(forget_random_spell());
        EXPECT_EQ(known_spells(), 2);
        // The emptied slot is recorded, so a set of size 3 proves that every slot was chosen at
        // least once.
        for (int slot = 0; slot < 3; ++slot)
            if (you.spells[slot] == SPELL_NONE)
                forgotten.insert(slot);
    }
    EXPECT_EQ(forgotten.size(), 3u);
}

}  // namespace
