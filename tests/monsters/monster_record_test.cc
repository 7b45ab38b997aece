/*
 * Checks monster records and the free functions that read or change them, from creation, copying
 * and reset to attacks, speed, placement and ranking. Tests that need a level take slots of
 * current_level.mons, usually through the fixture's make, which returns a reference to the slot's
 * record; the others use a local record with only the compared fields set. The level, the player
 * and the random generator are shared state. Tests of random draws therefore reseed the generator
 * before comparing results, and many checks within a test build on what earlier lines did to the
 * same record.
 */
#include "world/monster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "../support/monster_level.h"
#include "core/random.h"
#include "monsters/monster_attack.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_ghost.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_slot.h"
#include "monsters/monster_speed.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// The empty subclass gives these tests their own suite name, while make and the level come from
// monster_level.
class monster_record : public monster_level {};

}  // namespace

TEST_F(monster_record, a_new_slot_is_free_and_a_reset_one_sleeps_with_no_foe) {
    // A new record and a reset one are both free but not equal: the new one wanders with the
    // player as foe, while the reset one below sleeps with none.
    const monsters fresh;
    EXPECT_EQ(fresh.type, -1);
    EXPECT_FALSE(fresh.is_alive());
    EXPECT_EQ(fresh.foe, FOE_PLAYER);
    EXPECT_EQ(fresh.behaviour, BEH_WANDER);
    EXPECT_EQ(fresh.inventory[MSLOT_GOLD], NO_ITEM);
    EXPECT_EQ(fresh.spells[5], 250);
    EXPECT_TRUE(invalid_monster(&fresh));
    EXPECT_TRUE(invalid_monster(nullptr));

    monsters& m = make(3, MONS_ORC);
    m.speed = 17;
    monster_add_enchantment(m, monster_enchantment(ench_fear, 1, ench_source_other, 50));
    m.ghost.set(ghost_record());
    monster_reset(m);
    EXPECT_EQ(m.type, -1);
    EXPECT_EQ(m.foe, NO_MONSTER);
    EXPECT_EQ(m.behaviour, BEH_SLEEP);
    EXPECT_TRUE(m.enchantments.empty());
    EXPECT_FALSE(m.ghost);
    EXPECT_EQ(m.speed, 17);  // kept
    // This is the cell the monster stood on. The reset finds it through the position, so it must
    // release the cell before the position goes back to (0, 0).
    EXPECT_EQ(current_level.monster_grid[57][55], NO_MONSTER);
    EXPECT_EQ(m.pos(), coord_def(0, 0));
}

TEST_F(monster_record, a_copied_lord_owns_its_own_ghost_record) {
    monsters lord;
    lord.type = MONS_PANDEMONIUM_LORD;
    ghost_record record;
    record.name = "Zyxx";
    record.values[GVAL_DAMAGE] = 21;
    monster_set_ghost(lord, record);
    monster_add_enchantment(lord, monster_enchantment(ench_haste, 1, ench_source_other, 50));

    monsters copy = lord;
    ASSERT_TRUE(copy.ghost);
    EXPECT_NE(copy.ghost.get(), lord.ghost.get());
    // Changing the copy and then reading the lord shows that no ghost data is shared. The lord's
    // first attack still does 21 damage, which also shows that the attack is taken from its ghost
    // record.
    copy.ghost->name = "Other";
    copy.ghost->values[GVAL_DAMAGE] = 1;
    EXPECT_EQ(lord.ghost->name, "Zyxx");
    EXPECT_EQ(get_monster_attack(lord, 0).damage, 21);
    EXPECT_EQ(get_monster_attack(lord, 2).type, 0);
    EXPECT_EQ(copy.enchantments.size(), 1u);

    // Self-assignment must leave the ghost in place. An assignment that dropped its own ghost
    // before reading the source would lose "Other" here.
    monsters& self = copy;
    copy = self;
    EXPECT_EQ(copy.ghost->name, "Other");
    monsters plain;
    // Assigning from a record without a ghost must also remove the one already held, not just skip
    // the copy.
    copy = plain;
    EXPECT_FALSE(copy.ghost);
}

TEST_F(monster_record, attacks_of_hydras_and_zombies) {
    monsters& hydra_monster = make(0, MONS_HYDRA);
    EXPECT_EQ(get_monster_attack(hydra_monster, 2).damage, 18);
    EXPECT_EQ(get_monster_attack(hydra_monster, 9).damage, 18);

    // A dragon's bite of 20 and its claws of 13, on a large zombie: every step that applies.
    monsters& zombie = make(1, MONS_LARGE_ZOMBIE, coord_def(58, 55), MONS_DRAGON);
    // The loss grows with the original damage: 20 falls by 4 to 16, 13 by 3 to 10, and the ant's 8
    // by 2 to 6. The kind that supplies the attacks is held in the zombie's number.
    const monster_attack_record bite = get_monster_attack(zombie, 0);
    EXPECT_EQ(bite.damage, 16);
    EXPECT_EQ(bite.flavour, 0);
    EXPECT_EQ(get_monster_attack(zombie, 1).damage, 10);  // 13: -1, -1, -1
    monsters& ant_zombie = make(2, MONS_SMALL_ZOMBIE, coord_def(59, 55), MONS_GIANT_ANT);
    const monster_attack_record sting = get_monster_attack(ant_zombie, 0);
    EXPECT_EQ(sting.damage, 6);  // 8: -1, -1
    EXPECT_EQ(sting.type, 2);
}

namespace {

// Whether fetching an attack moves the generator, seen by the next output against a reseeded one.
bool fetch_draws(const monsters& monster, int n) {
    // Both outputs start from the same seed. If the fetch drew nothing, each is the first of the
    // sequence and they match; if it drew, the output read after it comes from further along. The
    // call leaves the generator one output past seed 7, so whatever sequence the caller was using
    // is lost.
    seed_rng(7);
    get_monster_attack(monster, n);
    const std::uint32_t after = random_int();
    seed_rng(7);
    return after != random_int();
}

// Whether the fetch says it drew.
bool fetch_says_it_drew(const monsters& monster, int n) {
    bool drew = false;
    get_monster_attack(monster, n, drew);
    return drew;
}

}  // namespace

TEST_F(monster_record, an_attack_draws_exactly_when_its_stored_flavour_is_random) {
    struct attack_case {
        int type;
        int number;
        int attack;
    };
    const attack_case cases[] = {
        {MONS_KILLER_KLOWN, 250, 0}, {MONS_KILLER_KLOWN, 250, 2}, {MONS_KILLER_KLOWN, 250, 3},
        {MONS_ORC, 250, 0},          {MONS_HYDRA, 7, 3},          {MONS_LARGE_ZOMBIE, MONS_KILLER_KLOWN, 1},
        {MONS_SMALL_ZOMBIE, MONS_ORC, 0}, {MONS_PANDEMONIUM_LORD, 250, 0},
    };
    for (const attack_case& c : cases) {
        // Every case reuses slot 0, so the reference is good only for its own pass.
        const monsters& m = make(0, c.type, coord_def(57, 55), c.number);
        SCOPED_TRACE(testing::Message() << "type " << c.type << " attack " << c.attack);
        EXPECT_EQ(fetch_says_it_drew(m, c.attack), fetch_draws(m, c.attack));
    }
    // The loop only shows that the two ways of detecting a draw agree, which they would also do if
    // both were wrong. These lines fix the actual answers, including a zombie that draws because
    // it was made from a klown.
    EXPECT_TRUE(fetch_says_it_drew(make(0, MONS_KILLER_KLOWN), 0));
    EXPECT_TRUE(fetch_says_it_drew(make(0, MONS_LARGE_ZOMBIE, coord_def(57, 55), MONS_KILLER_KLOWN), 0));
    EXPECT_FALSE(fetch_says_it_drew(make(0, MONS_ORC), 0));
}

// The fetch that tells whether it drew gives the plain fetch's record, and says it drew exactly
// when the generator moved.
TEST_F(monster_record, a_fetch_says_whether_it_drew_the_flavour) {
    const std::pair<int, int> kinds[] = {{MONS_KILLER_KLOWN, 250},         {MONS_ORC, 250},
                                         {MONS_LARGE_ZOMBIE, MONS_KILLER_KLOWN}, {MONS_HYDRA, 7},
                                         {MONS_PANDEMONIUM_LORD, 250},    {MONS_SMALL_SIMULACRUM, MONS_KILLER_KLOWN}};
    // The attack numbers run from -1 to 4, so the two fetches must also agree on a negative
    // number.
    for (const auto& [type, number] : kinds)
        for (int n = -1; n < 5; ++n) {
            const monsters& m = make(0, type, coord_def(57, 55), number);
            SCOPED_TRACE(testing::Message() << "type " << type << " attack " << n);
            seed_rng(11);
            const monster_attack_record plain = get_monster_attack(m, n);
            // Seeding again lets the second fetch draw the same flavour as the first. Without it a
            // klown's random flavour could differ between two correct fetches.
            seed_rng(11);
            bool drew = false;
            const monster_attack_record told = get_monster_attack(m, n, drew);
            EXPECT_EQ(told.type, plain.type);
            EXPECT_EQ(told.flavour, plain.flavour);
            EXPECT_EQ(told.damage, plain.damage);
            // This comes last because fetch_draws reseeds the generator; the next pass sets seed
            // 11 again before it compares anything.
            EXPECT_EQ(drew, fetch_draws(m, n));
        }
}

// Every type's attacks, each type also numbered as a klown (whose attacks draw) and as an orc,
// so that zombies of both are among them: an attack is blank exactly when fetching it gives no
// attack and draws nothing.
TEST_F(monster_record, a_blank_attack_is_one_fetched_as_none_without_a_draw) {
    for (int type = 0; type < NUM_MONSTER_TYPES; ++type)
        for (const int number : {250, static_cast<int>(MONS_KILLER_KLOWN), static_cast<int>(MONS_ORC)})
            for (int n = 0; n < 4; ++n) {
                monsters m;
                m.type = type;
                m.number = number;
                SCOPED_TRACE(testing::Message() << "type " << m.type << " number " << number << " attack " << n);
                const bool none = get_monster_attack(m, n).type == 0;
                // An attack of type 0 that still draws is not blank. Skipping its fetch would
                // shift every later random number, so both conditions are needed.
                EXPECT_EQ(monster_attack_is_blank(m, n), none && !fetch_draws(m, n));
            }
}

TEST_F(monster_record, speed_and_energy_are_kept_in_range) {
    monsters& m = make(0, MONS_ORC);
    // 131 is just over the limit and becomes 10 instead of being cut to 130, while 130 itself is
    // kept below. Energy is cut to the end it passed: 250 to 140, and -5 to 0.
    m.speed = 131;
    m.energy = 250;
    monster_check_speed(m);
    EXPECT_EQ(m.speed, 10);
    EXPECT_EQ(m.energy, 140);
    m.energy = -5;
    m.speed = 130;
    monster_check_speed(m);
    EXPECT_EQ(m.speed, 130);
    EXPECT_EQ(m.energy, 0);

    monsters& zombie = make(1, MONS_SMALL_ZOMBIE, coord_def(58, 55), MONS_ORC);
    monster_add_enchantment(zombie, monster_enchantment(ench_haste, 1, ench_source_other, 50));
    monster_recompute_speed(zombie);
    EXPECT_EQ(zombie.speed, 16);  // (10 - 2) doubled

    EXPECT_EQ(monster_speed_scaled(25, 0, 0), 25);  // no last action either: normal speed
    EXPECT_EQ(monster_speed_scaled(25, 0, 5), 50);
    EXPECT_EQ(monster_speed_scaled(1, 30, 10), 1);
    // The duration stays positive at both extremes: a speed of 0 gives 10, and 200 still gives 1.
    EXPECT_EQ(speed_to_duration(0), 10);
    EXPECT_EQ(speed_to_duration(200), 1);
}

TEST_F(monster_record, evasion_against_a_caught_monster) {
    monsters& m = make(0, MONS_ORC);
    m.evasion = 10;
    monster_add_enchantment(m, monster_enchantment(ench_held, 1, ench_source_other, 50));
    int zeros = 0;
    // Being held cuts an evasion of 10 to 2, and now and then to 0. As the result is random, the
    // bounds are loose: a zero must turn up, but in fewer than a fifth of the 200 tries.
    for (int i = 0; i < 200; ++i) {
        const int ev = m.evasion_against(nullptr);
        ASSERT_TRUE(ev == 2 || ev == 0) << ev;
        zeros += ev == 0;
    }
    EXPECT_GT(zeros, 0);
    EXPECT_LT(zeros, 40);
    m.behaviour = BEH_SLEEP;
    EXPECT_EQ(m.evasion_against(nullptr), 0);
}

TEST_F(monster_record, species_of_tiamat_and_the_draconian_classes) {
    monsters& t = make(0, MONS_TIAMAT);
    // Only the colour changes between checks, so the species must be worked out from it at each
    // call, not stored when the monster is made.
    const std::pair<int, int> by_colour[] = {{2, 316}, {4, 318}, {5, 317}, {8, 313}, {15, 319}, {1, 312}};
    for (const auto& [colour, species] : by_colour) {
        t.colour = colour;
        EXPECT_EQ(monster_species(t), species) << colour;
    }
    t.colour = 8;
    EXPECT_EQ(monster_resist_flags(t), 0x2u | 0x1u);  // her own, and the black draconian's
    monsters& caller = make(1, MONS_DRACONIAN_CALLER, coord_def(58, 55));
    // A draconian with a class takes its species from number, not from colour, and its resistance
    // to electricity follows from that species.
    caller.number = MONS_BLACK_DRACONIAN;
    EXPECT_EQ(monster_species(caller), MONS_BLACK_DRACONIAN);
    EXPECT_EQ(caller.electricity_resistance(), 1);
}

TEST_F(monster_record, the_shared_creature_operations) {
    monsters& m = make(0, MONS_ORC);
    EXPECT_EQ(m.actor_kind(), ACTOR_KIND_MONSTER);
    EXPECT_EQ(m.monster_type_id(), MONS_ORC);
    EXPECT_EQ(m.position(), coord_def(57, 55));
    EXPECT_EQ(m.body_size(0, false), 3);
    EXPECT_EQ(m.damage_type(0), 0x1000);
    EXPECT_EQ(make(1, MONS_DRAGON, coord_def(58, 55)).damage_type(1), 0x7000);
    EXPECT_EQ(m.shield_block_value(), -100);
    EXPECT_EQ(m.shield(), nullptr);
    EXPECT_EQ(m.weapon(0), nullptr);
    EXPECT_TRUE(m.berserk_possible());
    EXPECT_FALSE(m.is_airborne());

    const int before = m.max_hit_points;
    m.heal(100, false);
    EXPECT_EQ(m.hit_points, before);
    m.take_damage(&m, 0);
    EXPECT_EQ(m.hit_points, before);

    // The multiplication must come before the division. In integers 7 * 3 / 2 is 10, while 7 * (3
    // / 2) would stay 7.
    scale_hit_points(m, 3, 2);
    EXPECT_EQ(m.max_hit_points, before * 3 / 2);
    // Damage beyond the remaining hit points kills the monster and frees its slot, so m now refers
    // to a free record.
    m.take_damage(&m, 1000);
    EXPECT_EQ(m.type, -1);
}

TEST_F(monster_record, placement_near_the_player_takes_the_first_ring_with_room) {
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(1));  // rock everywhere
    current_level.feature_grid[57][55] = static_cast<dungeon_feature_type>(feat_floor);  // distance 2
    // The call gets only the record, yet it writes slot number 4 into the grid, so the record has
    // to be an element of current_level.mons and not a local one.
    monsters& m = current_level.mons[4];
    m.type = MONS_ORC;
    ASSERT_TRUE(place_monster_somewhere(m, true));
    EXPECT_EQ(m.pos(), coord_def(57, 55));
    EXPECT_EQ(current_level.monster_grid[57][55], 4);

    monsters& other = current_level.mons[5];
    // The only floor cell now holds slot 4, so the search must report failure and not displace the
    // first monster.
    other.type = MONS_ORC;
    EXPECT_FALSE(place_monster_somewhere(other, true));  // 601 draws, all on rock
}

TEST_F(monster_record, a_loaded_ghost_takes_its_record_values) {
    monsters& m = current_level.mons[7];
    ghost_record record;
    record.name = "Bones";
    record.values[GVAL_HIT_DICE] = 9;
    record.values[GVAL_MAX_HP] = 44;
    record.values[GVAL_AC] = 3;
    record.values[GVAL_EV] = 6;
    record.values[GVAL_SPEED] = 12;
    record.values[GVAL_SPELL_1] = 5;
    // The ghost has to be attached before the setup, which copies hit dice, hit points, speed and
    // spells out of it. The type is left unset because the setup assigns it.
    monster_set_ghost(m, record);
    ASSERT_TRUE(setup_loaded_ghost(m));
    EXPECT_EQ(m.type, 400);
    EXPECT_EQ(m.hit_dice, 9);
    EXPECT_EQ(m.hit_points, 44);
    EXPECT_EQ(m.speed, 12);
    EXPECT_EQ(m.spells[0], 5);
    EXPECT_EQ(m.foe, NO_MONSTER);
    EXPECT_EQ(current_level.monster_grid[m.x][m.y], 7);

    you.orb_status = 2;
    monster_init_ghost(m);
    EXPECT_EQ(m.colour, 12);
    EXPECT_TRUE(m.speed == 10 || (m.speed >= 8 && m.speed <= 24));
}

TEST_F(monster_record, banishment_keeps_only_strong_or_marked_monsters) {
    monsters& m = make(0, MONS_ORC);
    m.hit_dice = 8;  // random2 (25) + 8 is never below
    EXPECT_FALSE(monster_kept_on_banishment(m));
    // The steps build on one orc: the flag keeps it despite its 8 hit dice, and the abjuration
    // enchantment then outweighs the flag.
    m.flags |= MF_BANISHED;
    EXPECT_TRUE(monster_kept_on_banishment(m));
    monster_add_enchantment(m, monster_enchantment(ench_abjuration, 1, ench_source_other, 50));
    EXPECT_FALSE(monster_kept_on_banishment(m));
}

TEST_F(monster_record, ranks_within_a_band) {
    struct rank_case {
        int a, a_hd, b, b_hd;
        bool expected;
    };
    // A lower digit is the higher rank, so '4' beats '5' at equal hit dice and the swapped pair
    // fails. The queen wins with 1 hit die against 9, so that kind of rank comes before hit dice.
    const rank_case cases[] = {
        {3, 5, 8, 5, true},       // red devil '4' over imp '5'
        {8, 5, 3, 5, false},
        {401, 9, 3, 5, true},     // a lord over a numbered demon of fewer hit dice
        {340, 9, 3, 5, false},    // but never Geryon
        {399, 6, 25, 2, true},    // skeletal warrior over a zombie
        {42, 1, 10, 9, true},     // the queen over her bees
        {10, 1, 11, 9, true},
        {14, 5, 54, 3, true},     // same glyph, more hit dice
        {14, 3, 54, 3, false},
        {115, 9, 14, 1, false},   // a gnoll outranks only gnolls
        {19, 9, 14, 1, false},    // no record
    };
    for (const rank_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " over " << c.b);
        monsters a, b;
        a.type = c.a;
        a.hit_dice = c.a_hd;
        b.type = c.b;
        b.hit_dice = c.b_hd;
        EXPECT_EQ(monster_outranks(a, b), c.expected);
    }
}

// Within one kind the hit dice alone rank, except under a digit glyph or without a record:
// every kind, the skeletal warrior, the gnoll and the bees among them.
TEST_F(monster_record, one_kind_ranks_by_hit_dice_alone) {
    for (int type = -1; type <= NUM_MONSTERS; ++type) {
        SCOPED_TRACE(type);
        // The glyph is looked up before the type is known to be valid, so the lookup must accept
        // -1 too.
        const unsigned glyph = monster_type_record_glyph(type);
        const bool ranks = !invalid_monster_type(type) && !(glyph >= '0' && glyph <= '9');
        monsters a, b;
        a.type = b.type = type;
        // The equal pair shows that the comparison is strict: two monsters of one kind with 4 hit
        // dice each do not outrank one another.
        for (const auto& [a_hd, b_hd] : {std::pair{5, 3}, std::pair{3, 5}, std::pair{4, 4}}) {
            a.hit_dice = a_hd;
            b.hit_dice = b_hd;
            EXPECT_EQ(monster_outranks(a, b), ranks && a_hd > b_hd);
        }
    }
}

TEST_F(monster_record, holiness_breathing_and_alignment) {
    monsters& abomination = make(0, 23);
    // The number changes the answer for this type: 6 gives holiness 2, while 5 falls back to the
    // holiness of the type.
    abomination.number = 6;
    EXPECT_EQ(monster_holiness(abomination), 2);
    EXPECT_TRUE(monster_is_unholy(abomination));
    abomination.number = 5;
    EXPECT_EQ(monster_holiness(abomination), monster_type_holiness(23));

    monsters& z = make(1, MONS_SMALL_ZOMBIE, coord_def(58, 55), MONS_ORC);
    // The zombie does not drown although the orc it was made from would, so the zombie's own type
    // decides.
    EXPECT_TRUE(monster_is_unbreathing(z));
    EXPECT_FALSE(monster_drowns(z));
    EXPECT_TRUE(monster_drowns(make(2, MONS_ORC, coord_def(59, 55))));
    EXPECT_TRUE(monster_is_unbreathing(make(3, 144, coord_def(60, 55))));  // nonliving

    current_level.mons[1].attitude = ATT_FRIENDLY;
    // The arguments are slot numbers or the special foe values, not records. Only slot 1 was made
    // friendly, so it sides with the player and slot 2 does not, while slots 0 and 2 side with
    // each other.
    EXPECT_TRUE(monsters_aligned(1, FOE_PLAYER));
    EXPECT_FALSE(monsters_aligned(2, FOE_PLAYER));
    EXPECT_TRUE(monsters_aligned(2, NO_MONSTER));
    EXPECT_TRUE(monsters_aligned(0, 2));
    EXPECT_EQ(current_level.mons[1].kill_category(), 1);
    EXPECT_EQ(monster_foe_distance(current_level.mons[2]), 4);
    current_level.mons[2].foe = NO_MONSTER;
    // With no foe the distance is a large number and not 0, so a check for a nearby foe fails as
    // it should.
    EXPECT_EQ(monster_foe_distance(current_level.mons[2]), 30000);
}

// A flier is airborne unless paralysed; a levitating kind stays up either way.
TEST_F(monster_record, fliers_fall_when_paralysed_and_levitators_do_not) {
    const struct {
        int type;
        bool paralysed;
        bool airborne;
    } cases[] = {
        {MONS_GIANT_BAT, false, true}, {MONS_GIANT_BAT, true, false}, {MONS_WRAITH, false, true},
        {MONS_WRAITH, true, true},     {MONS_ORC, false, false},
    };
    int slot = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.paralysed ? " paralysed" : ""));
        // Each case gets a slot of its own, from 4 to 8, so a paralysis added for one cannot carry
        // over to the next.
        monsters& m = make(slot++, c.type);
        if (c.paralysed)
            monster_add_enchantment(m, monster_enchantment(ench_paralysis, 1, ench_source_other, 50));
        EXPECT_EQ(m.is_airborne(), c.airborne);
    }
}
