#include <gtest/gtest.h>

#include "../support/melee_level.h"
#include "combat/melee_attack.h"
#include "core/random.h"
#include "monsters/monster_enchantments.h"
#include "world/monster_enchantment.h"
#include "world/monster_species.h"

namespace {

constexpr int attack_hit = 1;
constexpr int attack_spores = 4;

class attack_flavours : public melee_level {
protected:
    monsters& victim() { return make(1, MONS_GOBLIN, beside(beside(you.grid_pos))); }
};

TEST_F(attack_flavours, a_fire_vortex_is_used_up_whether_or_not_the_fire_harms) {
    monsters& vortex = monster_beside_player(MONS_FIRE_VORTEX);
    monsters& target = victim();
    for (actor* defender : {static_cast<actor*>(&you), static_cast<actor*>(&target)}) {
        vortex.hit_points = 10;
        melee_attack blow(&vortex, defender, false, 0);
        blow.damage_done = 3;
        blow.apply_attack_flavour(monster_attack_record(5, attack_hit, 10));
        EXPECT_EQ(vortex.hit_points, -10);
    }
}

TEST_F(attack_flavours, spores_spare_a_poison_resistant_defender_and_spend_the_mushroom) {
    monsters& mushroom = monster_beside_player(MONS_WANDERING_MUSHROOM);
    you.duration[DURATION_RESIST_POISON] = 20;
    const int hd = mushroom.hit_dice;
    for (int seed = 0; seed < 30; ++seed) {
        seed_rng(seed);
        melee_attack blow(&mushroom, &you, false, 0);
        blow.damage_done = 5;
        blow.apply_attack_flavour(monster_attack_record(5, attack_spores, 4));
    }
    EXPECT_EQ(mushroom.hit_dice, hd);
    EXPECT_EQ(you.duration[DURATION_CONFUSED], 0);
    you.duration[DURATION_RESIST_POISON] = 0;
    mushroom.hit_dice = 1;
    melee_attack last(&mushroom, &you, false, 0);
    last.damage_done = 1;
    last.apply_attack_flavour(monster_attack_record(5, attack_spores, 4));
    EXPECT_EQ(mushroom.hit_dice, 0);
    EXPECT_EQ(mushroom.hit_points, -1);
    EXPECT_TRUE(said("You are engulfed in a cloud of spores!"));
}

TEST_F(attack_flavours, elements_do_nothing_more_to_a_resisting_monster) {
    monsters& beast = monster_beside_player(MONS_ICE_BEAST);
    monsters& resisting = make(1, MONS_ICE_BEAST, beside(beside(you.grid_pos)));
    melee_attack cold(&beast, &resisting, false, 0);
    cold.damage_done = 5;
    cold.apply_attack_flavour(monster_attack_record(5, attack_hit, 3));
    EXPECT_EQ(cold.special_damage, 0);
    melee_attack on_player(&beast, &you, false, 0);
    on_player.damage_done = 5;
    on_player.apply_attack_flavour(monster_attack_record(5, attack_hit, 3));
    EXPECT_GE(on_player.special_damage, beast.hit_dice);
}

TEST_F(attack_flavours, a_vampire_at_full_health_draws_nothing_and_rots_nothing) {
    monsters& vampire = monster_beside_player(MONS_VAMPIRE);
    for (int seed = 0; seed < 30; ++seed) {
        seed_rng(seed);
        melee_attack blow(&vampire, &you, false, 0);
        blow.damage_done = 9;
        blow.apply_attack_flavour(monster_attack_record(5, attack_hit, 21));
    }
    EXPECT_EQ(vampire.hit_points, vampire.max_hit_points);
    EXPECT_FALSE(said("You feel less resilient."));
    vampire.hit_points = 1;
    melee_attack blow(&vampire, &you, false, 0);
    blow.damage_done = 9;
    blow.apply_attack_flavour(monster_attack_record(5, attack_hit, 21));
    EXPECT_GT(vampire.hit_points, 1);
    EXPECT_TRUE(said("The vampire draws strength from your injuries!"));
}

TEST_F(attack_flavours, an_experience_drain_with_no_damage_drains_at_least_two_times_in_three) {
    monsters& wraith = monster_beside_player(MONS_WRAITH);
    monsters& target = victim();
    int drained = 0;
    for (int seed = 0; seed < 300; ++seed) {
        seed_rng(seed);
        target.hit_dice = 5;
        target.hit_points = target.max_hit_points = 40;
        melee_attack blow(&wraith, &target, false, 0);
        blow.damage_done = 1;
        blow.apply_attack_flavour(monster_attack_record(0, attack_hit, 8));
        drained += blow.special_damage > 0;
    }
    // Two in three call the drain, which itself fails one time in three.
    EXPECT_GT(drained, 300 * 2 / 3 * 2 / 3 - 30);
}

}  // namespace
