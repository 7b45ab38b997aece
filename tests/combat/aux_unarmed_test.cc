#include <gtest/gtest.h>

#include <string>

#include "../support/melee_level.h"
#include "combat/melee_attack.h"
#include "core/random.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "player/transformation_type.h"

namespace {

using aux_unarmed = melee_level;

bool any_line_has(const std::string& word) {
    for (const std::string& line : printed_messages())
        if (line.find(word) != std::string::npos)
            return true;
    return false;
}

TEST_F(aux_unarmed, each_attempt_costs_two_nutrition_hit_or_miss) {
    you.species = SPECIES_KENKU;
    monsters& goblin = goblin_beside_player();
    int attempts = 0;
    for (int seed = 0; seed < 40; ++seed) {
        seed_rng(seed);
        goblin.hit_points = goblin.max_hit_points = 500;
        you.nutrition = 6000;
        melee_attack attack(&you, &goblin, true, 0);
        attack.player_aux_unarmed();
        // At most the five kinds, each 2.
        const int used = 6000 - you.nutrition;
        EXPECT_EQ(used % 2, 0);
        EXPECT_LE(used, 10);
        attempts += used / 2;
    }
    EXPECT_GT(attempts, 0);
    EXPECT_TRUE(any_line_has("peck") || any_line_has("kick"));
}

void strike_60_times(monsters& goblin) {
    for (int seed = 0; seed < 60; ++seed) {
        seed_rng(seed);
        goblin.hit_points = goblin.max_hit_points = 500;
        melee_attack attack(&you, &goblin, true, 0);
        attack.can_do_unarmed = true;
        attack.player_aux_unarmed();
    }
}

TEST_F(aux_unarmed, a_bite_needs_fangs_even_in_dragon_form) {
    you.attribute[ATTR_TRANSFORMATION] = TRAN_DRAGON;
    monsters& goblin = goblin_beside_player();
    strike_60_times(goblin);
    EXPECT_FALSE(any_line_has("bite"));
    you.mutation[MUT_SHARP_TEETH] = 3;
    strike_60_times(goblin);
    EXPECT_TRUE(any_line_has("bite"));
}

}  // namespace
