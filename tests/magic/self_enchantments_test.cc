/*
 * Casts the self-enchantments directly, without the spell menu, and compares the player's
 * durations, the messages and the clouds with fixed expectations. One table of timed spells drives
 * both the range test and the cap test; smaller tables cover repeat casts and refusals. Durations
 * live in the shared player record and some spells refuse to run over others, so the loops clear
 * or rebuild that state between rows. Random amounts are checked as inclusive ranges over several
 * seeds, and exact values are expected where the result is fixed.
 */
#include "magic/self_enchantments.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../support/item_builder.h"
#include "items/item_kinds.h"
#include "names/mutation_type.h"
#include "player/transformation_type.h"
#include "wild_magic_level.h"

namespace {

constexpr int rock_wall = 1;
constexpr int shallow_water = 65;
constexpr int power = 30;
constexpr int dagger_slot = 0;
constexpr int armour_slot = 1;

using cast_fn = void (*)(int power);

// One timed self-enchantment: what a cast at power 30 adds to a duration at 0, the highest it
// can read afterwards, and what it says.
struct timed_row {
    const char* name;
    // A plain function pointer, so routines with another parameter or a return value are wrapped
    // in lambdas that capture nothing.
    cast_fn cast;
    int duration;
    // Lower end of the inclusive range read after one cast from 0; most is the upper end.
    int least;
    int most;
    // For the flame ring this is 49: the sum stops at 50 and the immediate tick takes one off.
    int cap;
    const char* message;
};

// The ring ticks once at once, so it reads one less than it added.
const timed_row timed_rows[] = {
    {"ring of flames", cast_ring_of_flames, DURATION_FLAME_RING, 7, 12, 49, "The air around you leaps into flame!"},
    {"teleport control", cast_teleport_control, DURATION_TELEPORT_CONTROL, 10, 39, 50, "You feel in control."},
    {"resist poison", cast_resist_poison, DURATION_RESIST_POISON, 10, 39, 100, "You feel resistant to poison."},
    {"insulation", cast_insulation, DURATION_INSULATION, 10, 39, 100, "You feel insulated."},
    {"deflect missiles", cast_deflect_missiles, DURATION_DEFLECT_MISSILES, 15, 44, 100,
     "You feel very safe from missiles."},
    {"repel missiles", cast_repel_missiles, DURATION_REPEL_MISSILES, 10, 68, 100, "You feel protected from missiles."},
    {"regeneration", cast_regeneration, DURATION_REGENERATION, 7, 27, 100, "Your skin crawls."},
    {"swiftness", cast_swiftness, DURATION_SWIFTNESS, 20, 49, 100, "You feel quick."},
    {"flight", cast_flight, DURATION_LEVITATION, 25, 83, 100, "You fly up into the air."},
    {"stonemail", cast_stonemail, DURATION_STONE_MAIL, 20, 78, 100, "A set of stone scales covers your body!"},
    {"ozocubu's armour", [](int p) { cast_ozocubus_armour(p, false); }, DURATION_ICY_ARMOUR, 20, 78, 50,
     "A film of ice covers your body!"},
    {"confusing touch", cast_confusing_touch, DURATION_CONFUSING_TOUCH, 5, 10, 50, "Your hands begin to glow red."},
    {"sure blade", [](int p) { cast_sure_blade(p); }, DURATION_BLADE_BOND, 8, 10, 25,
     "You become one with your weapon."},
    {"death channel", [](int p) { cast_death_channel(p); }, DURATION_DEATH_CHANNEL, 15, 25, 100,
     "Malign forces permeate your being, awaiting release."},
};

class self_enchantments : public wild_magic_level {
protected:
    void SetUp() override {
        wild_magic_level::SetUp();
        // Sure blade refuses empty hands and long swords, so the tests start with a dagger, which
        // it accepts.
        wield(make_item(ICLASS_WEAPON, WPN_DAGGER));
    }
    // Equipment holds a pack slot number and not the item itself, so the weapon goes into the pack
    // first and the slot is then named as wielded. A slot of -1 means empty hands.
    static void wield(const item_record& weapon) {
        put_in_pack(dagger_slot, weapon);
        you.equipment[EQ_WEAPON] = dagger_slot;
    }
    // Takes no arguments and is static, so that a refusal row can name it directly as its arrange
    // step.
    static void wear_plate_mail() {
        put_in_pack(armour_slot, make_item(ICLASS_ARMOUR, ARM_PLATE_MAIL));
        you.equipment[EQ_BODY_ARMOUR] = armour_slot;
    }
    // Reads a cell's cloud through two tables: the grid gives a slot, and the slot gives the type.
    // NO_CLOUD is not a valid slot, so it must be tested before the table is indexed.
    static int cloud_type_at(const coord_def& cell) {
        const int slot = current_level.cloud_grid(cell);
        return slot == NO_CLOUD ? CLOUD_NONE : current_level.cloud_table[slot].type;
    }
    // Sextants 0 to 5 go round the player's cell, starting with the eastern neighbour at 0.
    static coord_def neighbour(int sextant) { return (hex_pos(you.grid_pos) + hex_dir_east.rotated(sextant)).cell; }
};

TEST_F(self_enchantments, each_adds_its_turns_and_says_so) {
    for (const timed_row& row : timed_rows) {
        SCOPED_TRACE(row.name);
        for (unsigned seed = 1; seed <= 20; ++seed) {
            // Without this reset the turns of earlier seeds would pile up and leave the row's
            // range.
            you.duration[row.duration] = 0;
            seed_rng(seed);
            forget_messages();
            row.cast(power);
            EXPECT_GE(you.duration[row.duration], row.least);
            EXPECT_LE(you.duration[row.duration], row.most);
            EXPECT_TRUE(was_printed(row.message));
        }
        // The next row may refuse to run over this one: ozocubu's armour comes straight after
        // stonemail and conflicts with it.
        you.duration[row.duration] = 0;
    }
}

TEST_F(self_enchantments, sums_stop_at_the_cap_and_never_wrap) {
    for (const timed_row& row : timed_rows) {
        SCOPED_TRACE(row.name);
        // The death channel adds nothing above 29 turns; the ring loses its tick after the cap.
        const bool channel = row.duration == DURATION_DEATH_CHANNEL;
        // Starts so close to the cap that the cast must pass it. Teleport control starts at 49 and
        // is held at 50; the ring also starts at 49 - 1 + 1 = 49, is held at 50 and ticks down to
        // 49. The death channel starts at 29, the highest duration at which it still adds.
        you.duration[row.duration] = channel ? 29 : row.cap - 1 + (row.duration == DURATION_FLAME_RING);
        // From 29 the death channel needs a huge power to reach 100 in one cast.
        row.cast(channel ? INT_MAX : power);
        EXPECT_EQ(you.duration[row.duration], row.cap);
        // The death channel is left out because it refuses a long duration instead of adding to
        // it.
        if (!channel) {
            // The biggest power on the biggest duration: the sum saturates at the cap.
            you.duration[row.duration] = INT_MAX - 5;
            row.cast(INT_MAX);
            EXPECT_EQ(you.duration[row.duration], row.cap);
        }
        you.duration[row.duration] = 0;
    }
}

TEST_F(self_enchantments, repel_missiles_at_power_zero_adds_eight) {
    // No seed is set, because at power zero the amount is expected to be exactly 8.
    cast_repel_missiles(0);
    EXPECT_EQ(you.duration[DURATION_REPEL_MISSILES], 8);
}

TEST_F(self_enchantments, flight_lifts_both_durations_alike_and_says_when_already_up) {
    cast_flight(power);
    // Both durations start at 0, so equal values mean that one cast added the same amount to each.
    EXPECT_EQ(you.duration[DURATION_CONTROLLED_FLIGHT], you.duration[DURATION_LEVITATION]);
    forget_messages();
    cast_flight(power);
    EXPECT_TRUE(only_message_is("You feel more buoyant."));
}

TEST_F(self_enchantments, a_second_cast_has_its_own_words) {
    struct repeat_row {
        const char* name;
        cast_fn cast;
        const char* second;
    };
    const repeat_row rows[] = {
        {"stonemail", cast_stonemail, "Your scaly armour looks firmer."},
        {"ozocubu's armour", [](int p) { cast_ozocubus_armour(p, false); }, "Your icy armour thickens."},
        {"confusing touch", cast_confusing_touch, "Your hands begin to glow brighter."},
        {"sure blade", [](int p) { cast_sure_blade(p); }, "Your bond becomes stronger."},
    };
    for (const repeat_row& row : rows) {
        SCOPED_TRACE(row.name);
        // Even at power zero the first cast must leave some turns running, or the second would
        // print the opening message again.
        row.cast(0);
        forget_messages();
        row.cast(0);
        EXPECT_TRUE(only_message_is(row.second));
        // Clears the stone mail before the icy armour row, which would otherwise be refused.
        you.duration = {};
    }
}

TEST_F(self_enchantments, forms_change_the_armour_words) {
    you.attribute[ATTR_TRANSFORMATION] = TRAN_STATUE;
    cast_stonemail(power);
    EXPECT_TRUE(was_printed("Your stone body feels more resilient."));
    // Stonemail must ask for both numbers to be redrawn, armour class and evasion.
    EXPECT_TRUE(you.redraw_armour_class && you.redraw_evasion);
    // Stone mail still running would make the icy armour refuse before it reached the words for
    // this form.
    you.duration = {};
    you.attribute[ATTR_TRANSFORMATION] = TRAN_ICE_BEAST;
    cast_ozocubus_armour(power, false);
    EXPECT_TRUE(was_printed("Your icy body feels more resilient."));
}

TEST_F(self_enchantments, refusals_say_why_and_change_nothing) {
    struct refusal_row {
        const char* name;
        // Runs on a freshly set up player and creates the one condition that should stop the cast.
        void (*arrange)();
        cast_fn cast;
        int duration;
        const char* message;  // null: nothing is said
    };
    const refusal_row rows[] = {
        {"swiftness in water",
         [] { current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(shallow_water); },
         cast_swiftness, DURATION_SWIFTNESS, "The water foams!"},
        {"swiftness at the quickest step", [] { you.mutation[MUT_FAST_MOVEMENT] = 3; }, cast_swiftness,
         DURATION_SWIFTNESS, "You can't move any more quickly."},
        {"stonemail over icy armour", [] { you.duration[DURATION_ICY_ARMOUR] = 10; }, cast_stonemail,
         DURATION_STONE_MAIL, "The spell conflicts with another spell still in effect."},
        {"stonemail over stoneskin", [] { you.duration[DURATION_STONESKIN] = 10; }, cast_stonemail,
         DURATION_STONE_MAIL, "The spell conflicts with another spell still in effect."},
        {"ozocubu's armour over stone mail", [] { you.duration[DURATION_STONE_MAIL] = 10; },
         [](int p) { cast_ozocubus_armour(p, false); }, DURATION_ICY_ARMOUR,
         "The spell conflicts with another spell still in effect."},
        {"ozocubu's armour over plate", wear_plate_mail, [](int p) { cast_ozocubus_armour(p, false); },
         DURATION_ICY_ARMOUR, "You are wearing too much armour."},
        {"quiet ozocubu's armour over plate", wear_plate_mail, [](int p) { cast_ozocubus_armour(p, true); },
         DURATION_ICY_ARMOUR, nullptr},
        {"sure blade empty-handed", [] { you.equipment[EQ_WEAPON] = -1; }, [](int p) { cast_sure_blade(p); },
         DURATION_BLADE_BOND, "You aren't wielding a weapon!"},
        {"sure blade with a long sword", [] { wield(make_item(ICLASS_WEAPON, WPN_LONG_SWORD)); },
         [](int p) { cast_sure_blade(p); }, DURATION_BLADE_BOND, "You cannot bond with this weapon."},
        {"death channel at 30", [] { you.duration[DURATION_DEATH_CHANNEL] = 30; },
         [](int p) { cast_death_channel(p); }, DURATION_DEATH_CHANNEL, "Nothing appears to happen."},
    };
    for (const refusal_row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one test, so each runs its own SetUp and TearDown. This keeps one row's
        // armour, weapon or water from deciding the next, and lets the quiet row expect a message
        // total of 0.
        SetUp();
        row.arrange();
        // Read after arranging, because the death channel row starts at 30 and not at 0.
        const int before = you.duration[row.duration];
        row.cast(power);
        EXPECT_EQ(you.duration[row.duration], before);
        if (row.message)
            EXPECT_TRUE(only_message_is(row.message));
        else
            EXPECT_EQ(messages.history.total(), 0);
        TearDown();
    }
}

TEST_F(self_enchantments, running_swiftness_lengthens_even_at_the_quickest_step) {
    // At this mutation level a fresh cast is refused, as the refusal table shows; the 5 turns
    // already running are what let this one through.
    you.mutation[MUT_FAST_MOVEMENT] = 3;
    you.duration[DURATION_SWIFTNESS] = 5;
    cast_swiftness(power);
    // The 5 turns running plus the least gain of 20 at this power.
    EXPECT_GE(you.duration[DURATION_SWIFTNESS], 25);
}

TEST_F(self_enchantments, the_two_routines_that_answer_report_refusals) {
    // 29 is the last duration that accepts a cast. One success moves it past 29, so the same call
    // made again is refused.
    you.duration[DURATION_DEATH_CHANNEL] = 29;
    EXPECT_TRUE(cast_death_channel(power));
    EXPECT_GT(you.duration[DURATION_DEATH_CHANNEL], 29);
    EXPECT_FALSE(cast_death_channel(power));
    you.equipment[EQ_WEAPON] = -1;
    EXPECT_FALSE(cast_sure_blade(power));
}

TEST_F(self_enchantments, a_full_bond_stays_full_without_a_word) {
    // 25 is the cap, so there is nothing to add; the cast still returns true, unlike a refusal.
    you.duration[DURATION_BLADE_BOND] = 25;
    EXPECT_TRUE(cast_sure_blade(power));
    EXPECT_EQ(you.duration[DURATION_BLADE_BOND], 25);
    EXPECT_EQ(messages.history.total(), 0);
}

TEST_F(self_enchantments, the_ring_lights_open_cloudless_cells_at_once) {
    // Two of the six neighbours are spoilt in advance: sextant 1 by a wall and sextant 2 by a
    // cloud that belongs to someone else. The ring must leave both as they are and light the other
    // four.
    current_level.feature_grid(neighbour(1)) = static_cast<dungeon_feature_type>(rock_wall);
    place_cloud(CLOUD_STEAM, neighbour(2).x, neighbour(2).y, 5, KC_OTHER);
    cast_ring_of_flames(0);
    // Power 0 adds 5 turns, and the tick that lights the flames at once takes one.
    EXPECT_EQ(you.duration[DURATION_FLAME_RING], 4);
    for (int sextant = 0; sextant < 6; ++sextant) {
        SCOPED_TRACE(sextant);
        const int expected = sextant == 1 ? CLOUD_NONE : sextant == 2 ? CLOUD_STEAM : CLOUD_FLAME;
        EXPECT_EQ(cloud_type_at(neighbour(sextant)), expected);
    }
    // The player's own cell stays clear; the flames go on the neighbours.
    EXPECT_EQ(cloud_type_at(you.grid_pos), CLOUD_NONE);
    const int flame = current_level.cloud_grid(neighbour(0));
    // The flames must count as the player's own, unlike the steam placed above.
    EXPECT_EQ(current_level.cloud_table[flame].owner, KC_YOU);
}

TEST_F(self_enchantments, the_last_tick_ends_the_ring_without_flames) {
    you.duration[DURATION_FLAME_RING] = 1;
    tick_ring_of_flames();
    EXPECT_EQ(you.duration[DURATION_FLAME_RING], 0);
    EXPECT_EQ(cloud_type_at(neighbour(0)), CLOUD_NONE);
    // A tick with no ring running must stop at 0 and not go negative.
    tick_ring_of_flames();
    EXPECT_EQ(you.duration[DURATION_FLAME_RING], 0);
}

TEST_F(self_enchantments, berserker_rage_is_a_chosen_rage) {
    cast_berserker_rage();
    EXPECT_GT(you.duration[DURATION_BERSERK], 0);
    EXPECT_TRUE(was_printed("A red film seems to cover your vision as you go berserk!"));
    forget_messages();
    // The rage is ended first, so that exhaustion is the reason for the refusal and not a rage
    // still running.
    you.duration[DURATION_BERSERK] = 0;
    you.duration[DURATION_EXHAUSTED] = 5;
    cast_berserker_rage();
    EXPECT_TRUE(only_message_is("You're too exhausted to go berserk."));
}

TEST_F(self_enchantments, purification_ends_the_ailments_only) {
    // Haste gets the same 7 turns as the ailments, to show that purification leaves it alone.
    for (const int which : {DURATION_POISONED, DURATION_CONFUSED, DURATION_SLOW, DURATION_PARALYSED, DURATION_HASTE})
        you.duration[which] = 7;
    you.rotting = 4;
    you.disease = 9;
    cast_purification();
    EXPECT_TRUE(only_message_is("You feel purified!"));
    for (const int which : {DURATION_POISONED, DURATION_CONFUSED, DURATION_SLOW, DURATION_PARALYSED})
        EXPECT_EQ(you.duration[which], 0) << which;
    EXPECT_EQ(you.rotting, 0);
    EXPECT_EQ(you.disease, 0);
    EXPECT_EQ(you.duration[DURATION_HASTE], 7);
}

}  // namespace
