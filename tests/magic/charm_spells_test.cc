/*
 * Casts the charm spells at a monster close to the player and checks who is affected, at what
 * power, and what state is left. Several tests foretell the resistance roll: they seed the
 * generator, make the draws the spell will make, seed it again with the same number and cast, so
 * the result can be compared exactly. This ties them to the order of the spell's draws. The others
 * repeat over seeds and ask whether an effect turns up at least once or stays away throughout.
 * Loops call SetUp for each round, so no enchantment or message carries over.
 */
#include "magic/charm_spells.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/item_builder.h"
#include "items/floor_item_copy.h"
#include "items/item_kinds.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_type_predicates.h"
#include "names/species.h"
#include "spell_floor_level.h"
#include "world/cloud.h"
#include "world/monster_type_ids.h"

namespace {

const coord_def near_cell(57, 55);
constexpr int polyphemus = 310;
constexpr int war_dog = 150;
constexpr int necrophage = 13;
constexpr int phantom = 15;

class charm_spells : public spell_floor_level {
protected:
    // The monster goes in slot 0, so a reference kept from before another SetUp would show the new
    // round's monster.
    monsters& put(int type) { return make(0, type, near_cell, BEH_WANDER); }
    // Whether the monster resists the power under the seed when that roll comes after skipped
    // draws; the generator is seeded again for the spell.
    static bool resists_under(unsigned seed, const monsters& monster, int power, int draws_before = 0) {
        seed_rng(seed);
        for (int i = 0; i < draws_before; ++i)
            random2(2);
        // The roll is made on the real monster, so its own resistance counts. Without the second
        // seeding the spell would start from a later draw and the forecast would say nothing about
        // it.
        const bool resisted = monster_resists_magic(monster, power);
        seed_rng(seed);
        return resisted;
    }
};

TEST_F(charm_spells, rotting_degree_grows_with_the_power) {
    // Power 0 must give degree 1, so a degree of 4 can come only from power 200. The degree there
    // depends on the rolls, which is why one sighting in 30 seeds is enough.
    bool saw_degree_four = false;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        for (int power : {0, 200}) {
            SetUp();
            monsters& goblin = put(MONS_GOBLIN);
            const bool resisted = resists_under(seed, goblin, power);
            EXPECT_EQ(cast_rotting(power), resisted ? 0 : 1);
            const int degree = monster_get_enchantment(goblin, ench_rot, 0).degree;
            if (resisted) {
                EXPECT_EQ(degree, 0);
            } else if (power == 0) {
                EXPECT_EQ(degree, 1);
            }
            saw_degree_four = saw_degree_four || degree == 4;
        }
    }
    EXPECT_TRUE(saw_degree_four);
}

TEST_F(charm_spells, rotting_reaches_only_the_listed_undead) {
    struct row {
        int type;
        bool can_rot;
    };
    const row rows[] = {{MONS_SMALL_ZOMBIE, true}, {necrophage, true}, {phantom, false}, {MONS_PLANT, false}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        // Gathered over the seeds because a single cast may be resisted. A kind that can rot needs
        // one success in 20, while for the others a single success fails the row.
        bool rotted = false;
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SetUp();
            seed_rng(seed);
            monsters& m = put(r.type);
            cast_rotting(200);
            rotted = rotted || monster_has_enchantment(m, ench_rot);
        }
        EXPECT_EQ(rotted, r.can_rot);
    }
}

TEST_F(charm_spells, rotting_turns_a_corpse_to_bones_or_dust_under_a_pestilent_cloud) {
    struct row {
        int corpse_of;
        bool skeleton;
    };
    const row rows[] = {{MONS_GOBLIN, monster_type_has_skeleton(MONS_GOBLIN)},
                        {MONS_OOZE, monster_type_has_skeleton(MONS_OOZE)}};
    // Makes sure the two rows take different branches below: one corpse leaves a skeleton, the
    // other leaves nothing.
    ASSERT_NE(rows[0].skeleton, rows[1].skeleton);
    for (const row& r : rows) {
        SCOPED_TRACE(r.corpse_of);
        SetUp();
        item_record corpse = make_item(ICLASS_CORPSE, CORPSE_BODY, {.plus = r.corpse_of});
        ASSERT_TRUE(copy_item_to_grid(corpse, near_cell.x, near_cell.y, 1, false));
        EXPECT_EQ(rot_corpse_at(near_cell.x, near_cell.y, 40, 0), 1);
        const int left = current_level.item_grid(near_cell);
        if (r.skeleton) {
            ASSERT_NE(left, NO_ITEM);
            EXPECT_EQ(current_level.items[left].kind, CORPSE_SKELETON);
        } else {
            EXPECT_EQ(left, NO_ITEM);
        }
        const int cloud = current_level.cloud_grid(near_cell);
        ASSERT_NE(cloud, NO_CLOUD);
        EXPECT_EQ(current_level.cloud_table[cloud].type, CLOUD_FOUL_PESTILENCE);
        // The next cell has no corpse, so the call reports 0 there even though the first cell has
        // just been handled.
        EXPECT_EQ(rot_corpse_at(near_cell.x + 1, near_cell.y, 40, 0), 0);
    }
}

TEST_F(charm_spells, glamour_never_touches_plants_undead_gargoyles_or_animals) {
    for (int type : {MONS_PLANT, MONS_SMALL_ZOMBIE, MONS_GARGOYLE, MONS_RAT, MONS_CYCLOPS}) {
        SCOPED_TRACE(type);
        // Glamour has random outcomes, so one quiet cast would prove little. Each kind must stay
        // untouched under all 15 seeds.
        for (unsigned seed = 1; seed <= 15; ++seed) {
            SetUp();
            seed_rng(seed);
            monsters& m = put(type);
            EXPECT_EQ(cast_glamour(200), 0);
            EXPECT_EQ(m.behaviour, BEH_WANDER);
            EXPECT_FALSE(monster_has_enchantment_in_range(m, ench_fear, ench_confusion));
            EXPECT_FALSE(monster_has_enchantment(m, ench_charm));
        }
    }
}

TEST_F(charm_spells, glamour_charms_orcs_with_half_the_power_plus_one) {
    struct row {
        int type;
        int power_faced;
    };
    // The spell is cast at power 80 in both rows. An orc resists against 80 / 2 + 1 = 41, a human
    // against the full 80.
    const row rows[] = {{MONS_ORC, 41}, {MONS_HUMAN, 80}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SetUp();
            monsters& m = put(r.type);
            seed_rng(seed);
            // These two draws must stay in the spell's own order: first the one chance in five
            // that the monster is passed over, then the resistance roll. Swapped, they would use
            // up the seed differently and the forecast would fail.
            const bool skipped = one_chance_in(5);
            const bool resisted = !skipped && monster_resists_magic(m, r.power_faced);
            seed_rng(seed);
            EXPECT_EQ(glamour_monster_at(near_cell.x, near_cell.y, 80, 0), !skipped && !resisted);
        }
    }
}

TEST_F(charm_spells, polyphemus_rubs_his_eye_and_a_human_rubs_its_eyes) {
    struct row {
        int type;
        const char* message;
    };
    const row rows[] = {{polyphemus, "Polyphemus rubs its eye."}, {MONS_HUMAN, "The human rubs its eyes."}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.message);
        bool seen = false;
        // The message is one of several random outcomes, so seeds are tried until it appears, with
        // 300 as the limit.
        for (unsigned seed = 1; seed <= 300 && !seen; ++seed) {
            SetUp();
            seed_rng(seed);
            put(r.type);
            cast_glamour(200);
            seen = was_printed(r.message);
        }
        EXPECT_TRUE(seen);
    }
}

TEST_F(charm_spells, tame_beasts_faces_hounds_and_a_hill_orcs_wargs_with_half_again_the_power) {
    struct row {
        int type;
        int species;
        int power_faced;
    };
    // Cast at power 60, the bonus gives 60 + 30 = 90. Hounds and war dogs face it under a human,
    // wargs only under a hill orc. The rat row shows that being a hill orc is not enough by
    // itself.
    const row rows[] = {{MONS_HOUND, SPECIES_HUMAN, 90},    {war_dog, SPECIES_HUMAN, 90},
                        {MONS_WARG, SPECIES_HILL_ORC, 90},  {MONS_WARG, SPECIES_HUMAN, 60},
                        {MONS_RAT, SPECIES_HILL_ORC, 60}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        SCOPED_TRACE(r.species);
        for (unsigned seed = 1; seed <= 15; ++seed) {
            SetUp();
            you.species = r.species;
            monsters& m = put(r.type);
            // The species is set before this, and the forecast uses the power the monster should
            // face, not the 60 that is cast. A wrong bonus therefore shows up in the seeds where
            // 60 and 90 give different answers.
            const bool resisted = resists_under(seed, m, r.power_faced);
            EXPECT_EQ(tame_beast_at(near_cell.x, near_cell.y, 60, 0), resisted ? 0 : 1);
            EXPECT_EQ(was_printed(std::string(m.name(0)) + " is tamed!"), !resisted);
            EXPECT_EQ(monster_is_friendly(m), !resisted);
        }
    }
    SetUp();
    // A goblin is no beast to tame, so even power 200 affects nothing and the count is 0.
    put(MONS_GOBLIN);
    EXPECT_EQ(cast_tame_beasts(200), 0);
}

TEST_F(charm_spells, englaciation_sleeps_a_monster_once_and_leaves_the_wary_alone) {
    for (unsigned seed = 1; seed <= 15; ++seed) {
        SCOPED_TRACE(seed);
        SetUp();
        monsters& goblin = put(MONS_GOBLIN);
        const bool resisted = resists_under(seed, goblin, 100);
        EXPECT_EQ(cast_metabolic_englaciation(100), resisted ? 0 : 1);
        EXPECT_EQ(monster_is_asleep(goblin), !resisted);
        EXPECT_EQ(monster_has_enchantment(goblin, ench_wary), !resisted);
        // Wakes the monster by hand but leaves ench_wary on it. The second attempt then fails
        // because of the wariness and not because the goblin is already asleep.
        goblin.behaviour = BEH_WANDER;
        // A goblin that resisted has no ench_wary, so a second attempt could succeed and nothing
        // is claimed about it.
        if (!resisted) {
            EXPECT_EQ(englaciate_monster_at(near_cell.x, near_cell.y, 200, 0), 0);
            EXPECT_EQ(goblin.behaviour, BEH_WANDER);
        }
    }
}

TEST_F(charm_spells, intoxication_confuses_the_caster_and_the_clever_living) {
    struct row {
        int type;
        bool confused;
    };
    const row rows[] = {{MONS_GOBLIN, true}, {MONS_RAT, false}, {MONS_SMALL_ZOMBIE, false}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        SetUp();
        monsters& m = put(r.type);
        EXPECT_EQ(cast_intoxication(50), r.confused ? 1 : 0);
        EXPECT_EQ(monster_has_enchantment(m, ench_confusion), r.confused);
        // The caster is confused in every row, also when the spell returns 0 because the monster
        // was spared.
        EXPECT_TRUE(you.is_confused());
    }
}

TEST_F(charm_spells, charm_snake_befriends_only_snakes_beside_the_player) {
    const coord_def east(56, 55);
    int befriended = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        for (int type : {MONS_SNAKE, MONS_GOBLIN}) {
            SetUp();
            seed_rng(seed);
            monsters& m = make(0, type, east, BEH_WANDER);
            // The spell asks for a direction, so the answer has to be waiting before the cast.
            script_direction(hex_dir_east);
            const int result = cast_charm_snake(20);
            EXPECT_EQ(result == 1, m.attitude == ATT_FRIENDLY);
            if (type == MONS_GOBLIN) {
                EXPECT_EQ(result, 0);
                continue;
            }
            if (result == 1) {
                ++befriended;
                EXPECT_TRUE(was_printed("The snake sways back and forth."));
            }
        }
    }
    EXPECT_GT(befriended, 0);
    SetUp();
    // No direction is scripted this time, so the prompt is cancelled. That gives -1, as opposed to
    // 0 for a cast that charmed nothing.
    EXPECT_EQ(cast_charm_snake(20), -1);
}

}  // namespace
