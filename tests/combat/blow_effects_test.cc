/*
 * Runs single steps of a melee blow on a melee_attack built by hand, without playing out a whole
 * fight. The tests place the combatants through the shared fixture, set the few fields a step
 * depends on, such as weapon or damage_done, then call that step and read back the blow, the
 * defender or the printed messages. Where a result is random they loop over seeds or repeat the
 * call, and demand either something that holds on every roll or an outcome that turns up at least
 * once.
 */
#include <gtest/gtest.h>

#include <string>

#include "../support/melee_level.h"
#include "combat/melee_attack.h"
#include "core/random.h"
#include "items/artefact.h"
#include "monsters/monster_enchantments.h"
#include "world/monster_enchantment.h"
#include "world/monster_species.h"

namespace {

using blow_effects = melee_level;

// A monster with any positive level takes nothing, while the player's damage is divided and
// rounded down: 74 / 2 = 37 at level 1, 74 / 5 = 14 at level 2, 74 / 10 = 7 at level 3, 74 / 37 =
// 2 at level 6. Levels beyond the ends count as 6 or -1, so 99 gives 2 again and -40 doubles to
// 148 just as -1 does.
TEST_F(blow_effects, resistance_scales_by_defender_and_a_wild_level_is_clamped) {
    monsters& goblin = goblin_beside_player();
    melee_attack on_monster(&goblin, &goblin, false, 0);
    melee_attack on_player(&goblin, &you, false, 0);
    const struct {
        int resistance, on_monster, on_player;
    } rows[] = {{0, 74, 74}, {1, 0, 37}, {2, 0, 14}, {3, 0, 7}, {6, 0, 2}, {99, 0, 2}, {-1, 148, 148}, {-40, 148, 148}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.resistance);
        EXPECT_EQ(on_monster.scale_by_resistance(row.resistance, 74), row.on_monster);
        EXPECT_EQ(on_player.scale_by_resistance(row.resistance, 74), row.on_player);
    }
}

// The player's actor reports electricity at twice its level, so a shock is cut by 5 or 37.
TEST_F(blow_effects, electric_melee_on_the_player_divides_by_five_or_thirty_seven) {
    monsters& golem = goblin_beside_player();
    melee_attack blow(&golem, &you, false, 0);
    you.attribute[ATTR_DIVINE_LIGHTNING_PROTECTION] = 1;
    EXPECT_EQ(you.electricity_resistance(), 6);
    EXPECT_EQ(blow.scale_by_resistance(you.electricity_resistance(), 74), 2);
    EXPECT_EQ(blow.scale_by_resistance(2, 74), 14);
}

TEST_F(blow_effects, the_sword_of_cerebov_lowers_the_fire_resistance_that_counts) {
    monsters& goblin = goblin_beside_player();
    melee_attack blow(&you, &goblin, false, 0);
    item_record sword;
    sword.item_class = ICLASS_WEAPON;
    sword.special = SPWPN_SWORD_OF_CEREBOV;
    EXPECT_EQ(blow.fire_resistance_against_weapon(1), 1);
    // The blow keeps a pointer to this record, so the later change of sword.special takes effect
    // without setting the weapon again.
    blow.weapon = &sword;
    EXPECT_EQ(blow.fire_resistance_against_weapon(1), 0);
    sword.special = SPWPN_SINGING_SWORD;
    EXPECT_EQ(blow.fire_resistance_against_weapon(1), 1);
}

TEST_F(blow_effects, strong_poison_always_takes_on_a_defender_without_resistance) {
    monsters& bee = goblin_beside_player(0);
    monsters& goblin = make(1, MONS_GOBLIN, beside(beside(you.grid_pos)));
    for (int seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        // The same goblin serves every seed, so poison left from the previous pass would satisfy
        // the check by itself.
        monster_remove_enchantment(goblin, ench_poison, true);
        melee_attack blow(&bee, &goblin, false, 0);
        blow.damage_done = 1;
        blow.poison_from_attack(monster_attack_record(5, 3, 16));
        EXPECT_TRUE(monster_has_enchantment(goblin, ench_poison));
    }
}

TEST_F(blow_effects, draining_keeps_hit_points_under_a_maximum_that_may_reach_zero) {
    monsters& attacker = goblin_beside_player(0);
    monsters& victim = make(1, MONS_GOBLIN, beside(beside(you.grid_pos)));
    bool drained_to_death = false;
    for (int seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        // Draining lowers these values, so each pass restores them. One hit die and three hit
        // points are few enough for a single drain to bring the maximum to zero.
        victim.hit_dice = 1;
        victim.hit_points = victim.max_hit_points = 3;
        melee_attack blow(&attacker, &victim, false, 0);
        blow.damage_done = 4;
        blow.drain_monster();
        if (victim.hit_dice < 1)
            EXPECT_EQ(victim.hit_points, 0);
        else
            EXPECT_LE(victim.hit_points, victim.max_hit_points);
        // The blow's death check then finds no hit points left.
        if (victim.max_hit_points <= 0) {
            EXPECT_LT(victim.hit_points, 1);
            drained_to_death = true;
        }
    }
    // Without this the loop could pass with no seed ever reaching the zero maximum, leaving the
    // case the test is named for untried.
    EXPECT_TRUE(drained_to_death);
}

TEST_F(blow_effects, undead_defenders_are_never_drained) {
    monsters& attacker = goblin_beside_player(0);
    monsters& wraith = make(1, MONS_WRAITH, beside(beside(you.grid_pos)));
    // Read once before the loop and never restored, so a loss in any of the fifty blows would
    // still show at the end.
    const int hp = wraith.hit_points, hd = wraith.hit_dice;
    for (int i = 0; i < 50; ++i) {
        melee_attack blow(&attacker, &wraith, false, 0);
        blow.damage_done = 10;
        blow.drain_monster();
        EXPECT_EQ(blow.special_damage, 0);
    }
    EXPECT_EQ(wraith.hit_points, hp);
    EXPECT_EQ(wraith.hit_dice, hd);
}

TEST_F(blow_effects, a_giant_spore_bursts_instead_of_striking) {
    monsters& spore = monster_beside_player(MONS_GIANT_SPORE);
    melee_attack attack(&spore, &you, false, 0);
    EXPECT_TRUE(attack.monster_attack_opening());
    // The opening itself leaves the spore dead at -1 and reports true, while the player's 200 hit
    // points are still untouched when it returns.
    EXPECT_EQ(spore.hit_points, -1);
    EXPECT_EQ(you.hp, 200);
    monsters& goblin = goblin_beside_player(1);
    melee_attack plain(&goblin, &you, false, 0);
    EXPECT_FALSE(plain.attacker_explodes());
}

TEST_F(blow_effects, an_undead_attacker_is_turned_away_by_a_holy_aura_unless_it_resists) {
    monsters& wraith = monster_beside_player(MONS_WRAITH);
    you.duration[DURATION_REPEL_UNDEAD] = 10;
    you.piety = 200;
    int repelled = 0;
    for (int seed = 0; seed < 40; ++seed) {
        seed_rng(seed);
        melee_attack attack(&wraith, &you, false, 0);
        // The bool adds 0 or 1. Whether the wraith is repelled varies with the seed, so only a
        // count above zero is required.
        repelled += attack.repelled_by_aura();
    }
    EXPECT_GT(repelled, 0);
    EXPECT_TRUE(said("The wraith tries to attack you, but is repelled by your holy aura."));
    you.duration[DURATION_REPEL_UNDEAD] = 0;
    melee_attack unguarded(&wraith, &you, false, 0);
    EXPECT_FALSE(unguarded.repelled_by_aura());
}

}  // namespace
