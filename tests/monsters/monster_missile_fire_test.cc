// A monster's missile: hand throws and launcher shots by their terms, brands, the energy a
// crossbow costs, returning weapons and the stack the shot uses up.
#include "monsters/monster_missile_fire.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "../support/ranged_view_level.h"
#include "combat/bolt.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "monsters/monster_missiles.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// Sends missiles from a monster east of the player and reads the outcome from the bolt, the item
// records, the slots, the energy and the messages. The tests enter at three depths:
// monster_may_throw only checks, monster_try_missile decides and then shoots, and
// monster_fire_missile carries out a shot already aimed, which is why aimed_from has to prepare
// its bolt. Outcomes hang on the random generator, so tests seed it and either replay the draws,
// look at the next draw, or try seeds until the wanted outcome turns up. Loops that need a fresh
// level call reset_all_globals and SetUp themselves.
class monster_missile_fire : public ranged_view_level {
protected:
    // The defaults feed the worked numbers below: 5 hit dice go into the hit and damage values,
    // and an energy of 100 makes any gain or cost easy to read.
    static monsters& shooter(int type, int hit_dice = 5) {
        monsters& m = make(0, type, east(3), BEH_SEEK);
        m.hit_dice = hit_dice;
        m.energy = 100;
        return m;
    }

    // Each slot has its own fixed index, 10 + slot, so the weapon is at index 10. Holding
    // something else in the same slot overwrites the earlier record.
    static int hold(monsters& monster, int slot, const item_record& item) {
        const int index = 10 + slot;
        current_level.items[index] = item;
        monster.inventory[slot] = static_cast<short>(index);
        return index;
    }

    static item_record weapon(int kind, int brand = SPWPN_NORMAL) {
        item_record w = make_item(ICLASS_WEAPON, kind);
        w.special = brand;
        return w;
    }

    static item_record missiles(int kind, int quantity, int brand = SPMSL_NORMAL) {
        item_record m = make_item(ICLASS_MISSILE, kind);
        // The record keeps its quantity in a short, so counts have to stay within that range.
        m.quantity = static_cast<short>(quantity);
        m.special = brand;
        return m;
    }

    // Aimed at the player from the monster's cell, as the missile set-up and tracer leave it.
    static bolt aimed_from(const monsters& monster) {
        bolt beam;
        // The set-up runs first, so the source and target written after it stand whatever it
        // leaves in the bolt.
        setup_monster_missile_bolt(monster, beam);
        beam.source_x = monster.x;
        beam.source_y = monster.y;
        beam.target_x = you.grid_pos.x;
        beam.target_y = you.grid_pos.y;
        return beam;
    }
};

TEST_F(monster_missile_fire, an_orc_throws_a_dart_by_the_hand_throw_terms) {
    monsters& orc = shooter(MONS_ORC);
    const int darts = hold(orc, MSLOT_MISSILE, missiles(MI_DART, 3));
    bolt beam = aimed_from(orc);
    seed_rng(77);
    int expected_hit = 0;
    int expected_sides = 0;
    {
        // Darts are halved at random, then hit value 5 x 40 / 10 + 1 and damage value 5 x 25 / 10 + 1.
        rng_state_guard replay;
        // These draws must come in the same order as in the shot itself: the halving, the hit
        // roll, then the damage roll. Any other order would use the same random numbers for
        // different things.
        const int base = divide_random_round(item_table_property(current_level.items[darts], 0), 2);
        // The hit value is 5 x 40 / 10 + 1 = 21.
        expected_hit = random2avg(21, 2) + 11;
        // The damage value is 5 x 25 / 10 + 1 = 13, since 125 / 10 is cut to 12.
        expected_sides = random2avg(13, 2) + base;
    }
    EXPECT_TRUE(monster_fire_missile(orc, beam, darts));
    EXPECT_EQ(beam.to_hit, expected_hit);
    EXPECT_EQ(beam.damage.count, 1);
    EXPECT_EQ(beam.damage.sides, expected_sides);
    EXPECT_TRUE(was_printed("The orc throws a dart."));
    EXPECT_EQ(beam.name, "dart");
    EXPECT_EQ(beam.aux_source, "Hit by a dart thrown by an orc");
    // One dart of the three is used up, and the slot goes on naming the same stack.
    EXPECT_EQ(current_level.items[darts].quantity, 2);
    EXPECT_EQ(orc.inventory[MSLOT_MISSILE], darts);
}

TEST_F(monster_missile_fire, launcher_brands_set_the_flight_and_crossbows_the_energy) {
    // energy_change is measured against the 100 that shooter gives. The frost crossbow ends 2
    // lower, while launchers of speed end higher, the crossbow by 4 and the sling by 5. Flame on
    // the bow and ice on the arrows cancel out, leaving a plain arrow.
    const struct {
        const char* name;
        int launcher, launcher_brand, ammo, ammo_brand;
        int flavour;
        const char* bolt_name;
        int energy_change;
    } rows[] = {
        {"plain bow", WPN_BOW, SPWPN_NORMAL, MI_ARROW, SPMSL_NORMAL, flav_missile, "arrow", 0},
        {"flaming bow", WPN_BOW, SPWPN_FLAME, MI_ARROW, SPMSL_NORMAL, flav_fire, "bolt of flame", 0},
        {"frost crossbow", WPN_CROSSBOW, SPWPN_FROST, MI_BOLT, SPMSL_NORMAL, flav_cold, "bolt of frost", -2},
        {"flaming bow, frost arrows", WPN_BOW, SPWPN_FLAME, MI_ARROW, SPMSL_ICE, flav_missile, "arrow", 0},
        {"flame arrows, poisoned name", WPN_BOW, SPWPN_NORMAL, MI_ARROW, SPMSL_FLAME, flav_fire, "bolt of flame", 0},
        {"crossbow of speed", WPN_CROSSBOW, SPWPN_SPEED, MI_BOLT, SPMSL_NORMAL, flav_missile, "bolt", 4},
        {"sling of speed", WPN_SLING, SPWPN_SPEED, MI_STONE, SPMSL_NORMAL, flav_missile, "stone", 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // SetUp runs once for a test, so each row resets the globals and repeats it; otherwise the
        // energy, items and messages of the last row would carry over.
        reset_all_globals();
        SetUp();
        monsters& centaur = shooter(MONS_CENTAUR);
        hold(centaur, MSLOT_WEAPON, weapon(row.launcher, row.launcher_brand));
        const int ammo = hold(centaur, MSLOT_MISSILE, missiles(row.ammo, 5, row.ammo_brand));
        bolt beam = aimed_from(centaur);
        monster_fire_missile(centaur, beam, ammo);
        EXPECT_EQ(beam.flavour, row.flavour);
        EXPECT_EQ(beam.name, row.bolt_name);
        EXPECT_EQ(centaur.energy, 100 + row.energy_change);
        // rfind from position 0 can match only at the start, so this is a test for a prefix. It
        // fits both "a" and "an".
        EXPECT_EQ(beam.aux_source.rfind("Shot with a", 0), 0u) << beam.aux_source;
    }
}

TEST_F(monster_missile_fire, a_flaming_shot_is_announced_by_its_bolt_name) {
    monsters& centaur = shooter(MONS_CENTAUR);
    hold(centaur, MSLOT_WEAPON, weapon(WPN_BOW, SPWPN_FLAME));
    const int arrows = hold(centaur, MSLOT_MISSILE, missiles(MI_ARROW, 5));
    bolt beam = aimed_from(centaur);
    monster_fire_missile(centaur, beam, arrows);
    // The announcement takes its name from the bolt and not from the ammunition, so no arrow is
    // mentioned. The cause of death, the glyph and the colour follow the flame too.
    EXPECT_TRUE(was_printed("The centaur shoots a bolt of flame."));
    EXPECT_EQ(beam.aux_source, "Shot with a bolt of flame by a centaur");
    EXPECT_EQ(beam.glyph, '*');
    EXPECT_EQ(beam.colour, 4);
}

TEST_F(monster_missile_fire, needles_from_a_blowgun_never_miss_and_do_no_base_damage) {
    // One hit die keeps the damage value at 1, which leaves nothing to roll.
    monsters& orc = shooter(MONS_ORC, 1);
    hold(orc, MSLOT_WEAPON, weapon(WPN_BLOWGUN));
    const int needles = hold(orc, MSLOT_MISSILE, missiles(MI_NEEDLE, 5));
    bolt beam = aimed_from(orc);
    // Index 10 is the blowgun, by the numbering in hold.
    const int blowgun_damage = item_table_property(current_level.items[10], 0);
    monster_fire_missile(orc, beam, needles);
    EXPECT_EQ(beam.power, bolt_never_misses);
    // The damage value 1 x 0 / 10 + 1 and the needles' table damage 0 add nothing; the blowgun
    // adds its own damage and the same make (none for both) one more.
    EXPECT_EQ(beam.damage.sides, blowgun_damage + 1);
    EXPECT_TRUE(was_printed("The orc shoots a needle."));
}

TEST_F(monster_missile_fire, the_last_arrow_empties_the_missile_slot) {
    monsters& centaur = shooter(MONS_CENTAUR);
    hold(centaur, MSLOT_WEAPON, weapon(WPN_BOW));
    const int arrow = hold(centaur, MSLOT_MISSILE, missiles(MI_ARROW, 1));
    bolt beam = aimed_from(centaur);
    monster_fire_missile(centaur, beam, arrow);
    // The slot has to be emptied together with the record. A slot that still named a freed record
    // would point at whatever item took that index next.
    EXPECT_EQ(centaur.inventory[MSLOT_MISSILE], NO_ITEM);
    EXPECT_FALSE(item_record_in_use(current_level.items[arrow]));
    EXPECT_EQ(centaur.inventory[MSLOT_WEAPON], 10) << "the bow stays in hand";
}

TEST_F(monster_missile_fire, a_returning_weapon_comes_back_or_is_left_where_it_flew) {
    bool came_back = false;
    bool stayed = false;
    // Whether the weapon comes back is a matter of chance, so up to 59 seeds are tried until both
    // outcomes have been seen. Each throw on the way is checked by the rules for its own outcome.
    for (unsigned seed = 1; seed < 60 && !(came_back && stayed); ++seed) {
        SCOPED_TRACE(seed);
        reset_all_globals();
        SetUp();
        monsters& orc = shooter(MONS_ORC);
        const int dagger = hold(orc, MSLOT_WEAPON, weapon(WPN_DAGGER, SPWPN_RETURNING));
        bolt beam = aimed_from(orc);
        // Seeding comes after the level and the bolt are ready, so draws made while preparing them
        // cannot change what a seed stands for.
        seed_rng(seed);
        monster_fire_missile(orc, beam, dagger);
        EXPECT_TRUE(was_printed("The orc throws a dagger."));
        EXPECT_EQ(beam.aux_source, "Hit by a dagger thrown by an orc");
        if (was_printed("The weapon returns to the orc!")) {
            came_back = true;
            // A weapon that comes back keeps its slot and its index, and its return shows the
            // player what kind it is.
            EXPECT_EQ(orc.inventory[MSLOT_WEAPON], dagger);
            EXPECT_TRUE(current_level.items[dagger].flags & IFLAG_KIND_KNOWN);
        } else {
            stayed = true;
            // A weapon that does not come back leaves the hand empty, and the record that was held
            // is freed.
            EXPECT_EQ(orc.inventory[MSLOT_WEAPON], NO_ITEM);
            EXPECT_FALSE(item_record_in_use(current_level.items[dagger]));
        }
    }
    // Without these two checks the test would pass even if one of the branches above had never
    // run.
    EXPECT_TRUE(came_back);
    EXPECT_TRUE(stayed);
}

TEST_F(monster_missile_fire, a_returning_weapon_from_the_second_hand_frees_that_slot_alone) {
    for (unsigned seed = 1; seed < 60; ++seed) {
        reset_all_globals();
        SetUp();
        monsters& orc = shooter(MONS_ORC);
        const int club = hold(orc, MSLOT_WEAPON, weapon(WPN_CLUB));
        const int dagger = hold(orc, MSLOT_ALT_WEAPON, weapon(WPN_DAGGER, SPWPN_RETURNING));
        bolt beam = aimed_from(orc);
        seed_rng(seed);
        monster_fire_missile(orc, beam, dagger);
        // Only a throw that does not come back frees a slot, so returning ones are passed over.
        // The first seed that keeps the dagger away is checked and ends the test.
        if (was_printed("The weapon returns to the orc!"))
            continue;
        SCOPED_TRACE(seed);
        // Emptying the first weapon slot regardless of which hand threw would lose the club, which
        // was never thrown.
        EXPECT_EQ(orc.inventory[MSLOT_WEAPON], club);
        EXPECT_EQ(orc.inventory[MSLOT_ALT_WEAPON], NO_ITEM);
        return;
    }
    // Reached only if the dagger came back for all 59 seeds, in which case the rule was not tested
    // at all.
    ADD_FAILURE() << "no seed kept the dagger away";
}

TEST_F(monster_missile_fire, an_unseen_thrower_still_names_where_the_weapon_went) {
    monsters& orc = shooter(MONS_ORC);
    // The orc is moved by hand, so the grid must change at both ends: the old cell is emptied and
    // the new one names monster 0. The coordinates in the monster's record have to agree with it.
    current_level.monster_grid(orc.pos()) = NO_MONSTER;
    const coord_def far = east(20);
    orc.x = static_cast<unsigned char>(far.x);
    orc.y = static_cast<unsigned char>(far.y);
    current_level.monster_grid(far) = 0;
    // The globals are not reset in this loop, so the messages of all throws pile up. The check
    // after the loop that no throw was announced therefore covers every seed tried.
    for (unsigned seed = 1; seed < 60; ++seed) {
        // A dagger left on the floor is replaced by a new one in hand.
        const int dagger = hold(orc, MSLOT_WEAPON, weapon(WPN_DAGGER, SPWPN_RETURNING));
        bolt beam = aimed_from(orc);
        seed_rng(seed);
        monster_fire_missile(orc, beam, dagger);
        if (was_printed("The weapon returns to where it came from!"))
            break;
    }
    EXPECT_FALSE(was_printed("The orc throws a dagger."));
    EXPECT_TRUE(was_printed("The weapon returns to where it came from!")) << message_log();
}

TEST_F(monster_missile_fire, a_shot_is_taken_only_along_a_path_with_a_foe_and_the_bow_taken_in_hand) {
    const struct { const char* name; bool at_player; int bow_slot; bool fires; } rows[] = {
        {"at the player", true, MSLOT_WEAPON, true},
        {"at an empty cell off to the side", false, MSLOT_WEAPON, false},
        {"with the bow not in hand", true, MSLOT_ALT_WEAPON, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int shots = 0;
        // Even a good shot is taken only by chance, so ten seeds are counted: more than 5 shots
        // where the row fires, and not a single one where it does not.
        for (unsigned seed = 1; seed <= 10; ++seed) {
            reset_all_globals();
            SetUp();
            monsters& centaur = shooter(MONS_CENTAUR);
            const int bow = hold(centaur, row.bow_slot, weapon(WPN_BOW));
            const int arrows = hold(centaur, MSLOT_MISSILE, missiles(MI_ARROW, 5));
            bolt beam;
            // Two steps northwest of the shooter's own cell, so the path leads away from the
            // player and meets no foe.
            const coord_def aim = row.at_player ? you.grid_pos : (hex_pos(east(3)) + hex_dir_northwest * 2).cell;
            beam.target_x = aim.x;
            beam.target_y = aim.y;
            seed_rng(seed);
            const bool fired = monster_try_missile(centaur, beam);
            // The return value has to agree with the stack: true goes with 5 arrows becoming 4,
            // false with all 5 still there.
            EXPECT_EQ(fired, current_level.items[arrows].quantity == 4);
            if (fired) {
                // In the row where the bow starts in the second slot, this shows that it was moved
                // to the first before the shot.
                EXPECT_EQ(centaur.inventory[MSLOT_WEAPON], bow);
            }
            shots += fired ? 1 : 0;
        }
        if (row.fires)
            EXPECT_GT(shots, 5);
        else
            EXPECT_EQ(shots, 0);
    }
}

// Empty hands end the checks early; they must still roll as a hand with nothing to throw does.
TEST_F(monster_missile_fire, empty_hands_roll_the_throw_check_as_a_hand_with_nothing_to_throw_does) {
    const struct { const char* name; int behaviour; int distance; } rows[] = {
        {"awake at range", BEH_SEEK, 3},
        {"awake beside the target", BEH_SEEK, 1},
        {"asleep", BEH_SLEEP, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (unsigned seed = 1; seed <= 20; ++seed) {
            // One entry for the empty hand and one for the dagger, picked by using holds_dagger as
            // the index.
            std::uint32_t next_draw[2] = {};
            for (const bool holds_dagger : {false, true}) {
                reset_all_globals();
                SetUp();
                monsters& orc = make(0, MONS_ORC, east(row.distance), row.behaviour);
                if (holds_dagger)
                    hold(orc, MSLOT_WEAPON, weapon(WPN_DAGGER));
                bolt beam;
                beam.target_x = you.grid_pos.x;
                beam.target_y = you.grid_pos.y;
                seed_rng(seed);
                EXPECT_FALSE(monster_try_missile(orc, beam));
                // The number drawn next shows how far the call has moved the generator. If the
                // empty hand used fewer draws, all later random results from the same seed would
                // shift.
                next_draw[holds_dagger] = random_int();
            }
            EXPECT_EQ(next_draw[0], next_draw[1]) << seed;
        }
    }
}

// A held-back monster refuses before the roll; any other enchantment leaves the roll to draw.
TEST_F(monster_missile_fire, only_a_holding_enchantment_refuses_the_throw_before_its_roll) {
    // A kind of 0 means that no enchantment is set.
    const struct { const char* name; int kind; bool rolls; } rows[] = {
        {"none", 0, true},
        {"hasted", ench_haste, true},
        {"confused", ench_confusion, false},
        {"paralysed", ench_paralysis, false},
        {"caught", ench_held, false},
        {"submerged", ench_submerged, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        reset_all_globals();
        SetUp();
        monsters& orc = make(0, MONS_ORC, east(3), BEH_SEEK);
        hold(orc, MSLOT_WEAPON, weapon(WPN_DAGGER));
        if (row.kind != 0)
            orc.enchantments[row.kind] = monster_enchantment(row.kind, 1, 2, 50);
        seed_rng(5);
        // This is the seed's first number. After seeding again, getting it once more means that
        // the check drew nothing, and a different one means that it rolled. The answer of
        // monster_may_throw itself is not looked at.
        const std::uint32_t first = random_int();
        seed_rng(5);
        monster_may_throw(orc, you.grid_pos);
        EXPECT_EQ(random_int() != first, row.rolls);
    }
}

TEST_F(monster_missile_fire, a_long_name_keeps_the_cause_of_death_within_its_length) {
    monsters& ghost = shooter(MONS_PLAYER_GHOST);
    ghost_record record;
    // The name alone is longer than the 200 characters allowed for the whole cause of death.
    record.name = std::string(300, 'q');
    ghost.ghost.set(record);
    hold(ghost, MSLOT_WEAPON, weapon(WPN_BOW));
    const int arrows = hold(ghost, MSLOT_MISSILE, missiles(MI_ARROW, 4));
    bolt beam = aimed_from(ghost);
    monster_fire_missile(ghost, beam, arrows);
    EXPECT_EQ(beam.aux_source.size(), 200u);
    // The text is cut at its end, so the weapon and the start of the name survive. The ghost's
    // name stands without an article, unlike "an orc" or "a centaur" above.
    EXPECT_EQ(beam.aux_source.rfind("Shot with an arrow by qqq", 0), 0u) << beam.aux_source;
}

}  // namespace
