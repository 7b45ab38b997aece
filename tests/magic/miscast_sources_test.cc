// The things that set wild magic off reach the tables with their own school, strength and cause.
#include <gtest/gtest.h>

#include <functional>

#include "../support/item_builder.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/weapon_release.h"
#include "magic/miscast_schools.h"
#include "player/trap_effects.h"
#include "wild_magic_level.h"
#include "world/level_state.h"

namespace {

class miscast_sources : public wild_magic_level {
protected:
    // The first seed whose draws pass the test, with the generator left seeded by it.
    static unsigned seed_where(const std::function<bool()>& draws) {
        for (unsigned seed = 1;; ++seed) {
            seed_rng(seed);
            if (draws()) {
                seed_rng(seed);
                return seed;
            }
        }
    }
};

// Severity 3 of the Translocation table, drawn 2 of 4, banishes.
constexpr int banishing_roll = 2;

TEST_F(miscast_sources, a_vav_trap_sets_off_a_severe_random_miscast) {
    seed_where([] {
        random2(30);   // the level
        random2(100);  // the failure
        return random2(12) == MISCAST_TRANSLOCATION && random2(4) == banishing_roll;
    });
    trigger_trap(TRAP_VAV, 0, true);
    EXPECT_TRUE(was_printed("You enter the Vav trap."));
    EXPECT_TRUE(you.banished);
    EXPECT_EQ(you.banished_by, "a Vav trap");
}

TEST_F(miscast_sources, letting_go_of_a_distortion_weapon_distorts_space) {
    you.inventory[0] = make_item(ICLASS_WEAPON, 1);
    set_item_ego(you.inventory[0], ICLASS_WEAPON, SPWPN_DISTORTION);
    you.equipment[EQ_WEAPON] = 0;
    // Level 9 failed by 90 is strength 3297: the first roll of 40 never clears it, and
    // random2 (32) of 3 or more is severity 3.
    seed_where([] {
        random2(40);
        return random2(32) >= 3 && random2(4) == banishing_roll;
    });
    unwield_effects(false);
    EXPECT_TRUE(you.banished);
    EXPECT_EQ(you.banished_by, "a distortion effect");
}

}  // namespace
