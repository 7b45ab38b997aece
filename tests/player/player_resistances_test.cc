/*
 * Checks the levels that species, form, mutations, rings, armour and timed effects add up to, and
 * the magic resistance, hunger and regeneration rates built from similar sources. A test changes
 * the global player step by step and asks again after each change, so whatever was put on earlier
 * still counts until its slot is refilled. Most queries take a bool that decides whether items of
 * unknown kind count.
 */
#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "items/item_kinds.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/player_magic_resistance.h"
#include "player/player_rates.h"
#include "player/player_resistances.h"
#include "player/transformation_type.h"
#include "player_fixture.h"
#include "world/player.h"

namespace {

class player_resistances : public player_fixture {
protected:
    // The slot also serves as the pack position, so wearing something in a filled slot replaces
    // what was there. Passing 0 as flags leaves the item's kind unknown.
    void wear(int slot, int item_class, int kind, unsigned flags = IFLAG_KIND_KNOWN) {
        you.inventory[slot] = make_item(item_class, kind, {.flags = flags});
        you.equipment[slot] = static_cast<signed char>(slot);
    }
    void wear_ring(int slot, int kind) { wear(slot, ICLASS_JEWELLERY, kind); }
    void set_form(int form) { you.attribute[ATTR_TRANSFORMATION] = static_cast<unsigned char>(form); }
};

TEST_F(player_resistances, species_forms_and_rings_sum_and_clamp) {
    you.species = SPECIES_MUMMY;
    EXPECT_EQ(player_fire_resistance(true), -1);
    wear_ring(EQ_LEFT_RING, RING_FIRE);
    // The mummy's -1 and the ring's +1 cancel out, and the same ring costs a level of cold
    // resistance.
    EXPECT_EQ(player_fire_resistance(true), 0);
    EXPECT_EQ(player_cold_resistance(true), -1);

    you.species = SPECIES_HUMAN;
    set_form(TRAN_ICE_BEAST);
    // The ring of fire is still on, so both results are those of form and ring together, not of
    // the form alone.
    EXPECT_EQ(player_cold_resistance(true), 2);
    EXPECT_EQ(player_fire_resistance(true), 0);

    wear_ring(EQ_RIGHT_RING, RING_PROTECTION_FROM_FIRE);
    set_form(TRAN_DRAGON);
    you.duration[DURATION_RESIST_FIRE] = 5;
    you.mutation[MUT_HEAT_RESISTANCE] = 3;
    // The ring of fire and the mutation alone make 1 + 3 = 4, already over the cap of 3.
    EXPECT_EQ(player_fire_resistance(true), 3);  // 8 sources, capped
    EXPECT_EQ(you.fire_resistance(), 3);
}

TEST_F(player_resistances, gas_form_is_capped_at_one_for_shocks_and_poison) {
    set_form(TRAN_AIR);
    EXPECT_EQ(player_electricity_resistance(true), 1);
    // For electricity the member gives twice the level of the free function: 1 becomes 2 here and
    // 3 becomes 6 below. Fire resistance above is the same number from both.
    EXPECT_EQ(you.electricity_resistance(), 2);
    EXPECT_EQ(player_poison_resistance(true), 1);
    EXPECT_EQ(player_fire_resistance(true), -2);
    EXPECT_EQ(player_cold_resistance(true), -2);
    // The divine protection lifts the level to 3, past the cap that holds for the gas form.
    you.attribute[ATTR_DIVINE_LIGHTNING_PROTECTION] = 1;
    EXPECT_EQ(player_electricity_resistance(true), 3);
    EXPECT_EQ(you.electricity_resistance(), 6);
}

TEST_F(player_resistances, two_rings_of_control_are_plain_true_and_two_of_sustain_count_two) {
    EXPECT_FALSE(player_teleport_control(true));
    wear_ring(EQ_LEFT_RING, RING_TELEPORT_CONTROL);
    wear_ring(EQ_RIGHT_RING, RING_TELEPORT_CONTROL);
    EXPECT_TRUE(player_teleport_control(true));
    wear_ring(EQ_LEFT_RING, RING_SUSTAIN_ABILITIES);
    wear_ring(EQ_RIGHT_RING, RING_SUSTAIN_ABILITIES);
    EXPECT_EQ(player_sustain_abilities(true), 2);
    wear_ring(EQ_LEFT_RING, RING_TELEPORTATION);
    you.mutation[MUT_SPACE_DISTORTION] = 2;
    // The right ring still sustains abilities, so the 14 comes from the one teleportation ring and
    // the mutation at level 2.
    EXPECT_EQ(player_teleportation_level(true), 14);
}

TEST_F(player_resistances, an_unknown_ring_counts_only_when_asked) {
    wear(EQ_LEFT_RING, ICLASS_JEWELLERY, RING_PROTECTION_FROM_COLD, 0);
    EXPECT_EQ(player_cold_resistance(true), 1);
    EXPECT_EQ(player_cold_resistance(false), 0);
}

TEST_F(player_resistances, dragon_armours_and_the_fed_vampire) {
    wear(EQ_BODY_ARMOUR, ICLASS_ARMOUR, ARM_GOLD_DRAGON_ARMOUR);
    EXPECT_EQ(player_fire_resistance(true), 1);
    EXPECT_EQ(player_cold_resistance(true), 1);
    EXPECT_EQ(player_poison_resistance(true), 1);
    // This replaces the gold dragon armour in the same slot; its bonuses are gone, and cold turns
    // from a strength into a weakness.
    wear(EQ_BODY_ARMOUR, ICLASS_ARMOUR, ARM_DRAGON_ARMOUR);
    EXPECT_EQ(player_fire_resistance(true), 2);
    EXPECT_EQ(player_cold_resistance(true), -1);
    EXPECT_EQ(player_steam_resistance(true), 1);

    you.species = SPECIES_VAMPIRE;
    you.hunger_state = 5;
    EXPECT_EQ(player_negative_energy_resistance(true), 2);
    EXPECT_EQ(player_see_invisible(true), 1);
    EXPECT_TRUE(you.sees_invisible());
    // One step down from 5 the vampire loses both the negative energy resistance and the sight of
    // invisible things.
    you.hunger_state = 4;
    EXPECT_EQ(player_negative_energy_resistance(true), 0);
    EXPECT_FALSE(you.sees_invisible());
}

TEST_F(player_resistances, amulet_effects_come_from_elsewhere_too) {
    EXPECT_FALSE(amulet_effect_active(AMU_CLARITY, true));
    you.mutation[MUT_CLARITY] = 1;
    EXPECT_TRUE(amulet_effect_active(AMU_CLARITY, true));
    EXPECT_EQ(player_mental_clarity(true), 1);
    wear(EQ_AMULET, ICLASS_JEWELLERY, AMU_CLARITY);
    // The mutation gives 1 and the amulet adds 2.
    EXPECT_EQ(player_mental_clarity(true), 3);

    EXPECT_FALSE(amulet_effect_active(AMU_CONTROLLED_FLIGHT, true));
    you.species = SPECIES_RED_DRACONIAN;
    // No amulet is needed for this one: the species alone makes the effect active.
    EXPECT_TRUE(amulet_effect_active(AMU_CONTROLLED_FLIGHT, true));

    item_record cloak = make_item(ICLASS_ARMOUR, ARM_CLOAK);
    cloak.special = SPARM_PRESERVATION;
    you.inventory[EQ_CLOAK] = cloak;
    you.equipment[EQ_CLOAK] = EQ_CLOAK;
    EXPECT_TRUE(player_item_conservation(true));
    EXPECT_TRUE(player_resists_corrosion(true));
    // One cloak ego answers three questions, and it counts here even when the query passes false.
    EXPECT_TRUE(amulet_effect_active(AMU_CONSERVATION, false));
}

TEST(acid_damage, falls_by_resistance_to_eighteen_percent) {
    // The index is the resistance level, so the list must be as long as the loop below. From level
    // 6 on the share stays at 18, and a negative level is treated like 0.
    const int percent[] = {100, 50, 34, 27, 24, 21, 18, 18, 18};
    EXPECT_EQ(acid_damage_percentage(-2), 100);
    for (int level = 0; level < 9; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(acid_damage_percentage(level), percent[level]);
    }
}

TEST_F(player_resistances, magic_resistance_by_species_items_and_skill) {
    you.species = SPECIES_SPRIGGAN;
    you.experience_level = 4;
    EXPECT_EQ(player_magic_resistance(), 28);
    you.skills[SKILL_ENCHANTMENTS] = 5;
    you.mutation[MUT_MAGIC_RESISTANCE] = 1;
    wear_ring(EQ_LEFT_RING, RING_PROTECTION_FROM_MAGIC);
    // The spriggan's 28 at level 4 gains 80 from skill, mutation and ring. The human below has 12
    // at that level and gains the same 80.
    EXPECT_EQ(player_magic_resistance(), 28 + 10 + 30 + 40);
    you.species = SPECIES_HUMAN;
    EXPECT_EQ(player_magic_resistance(), 12 + 80);
}

TEST_F(player_resistances, rings_and_troll_leather_change_the_rates) {
    you.species = SPECIES_HUMAN;
    you.hp_max = 30;
    // Both rates are taken before anything is worn, so the checks below state just what the items
    // add.
    const int hunger = player_hunger_rate();
    const int regeneration = player_regeneration_rate();
    wear_ring(EQ_LEFT_RING, RING_REGENERATION);
    wear_ring(EQ_RIGHT_RING, RING_HUNGER);
    wear(EQ_BODY_ARMOUR, ICLASS_ARMOUR, ARM_TROLL_LEATHER_ARMOUR);
    EXPECT_EQ(player_hunger_rate(), hunger + 2 + 4 + 1);
    EXPECT_EQ(player_regeneration_rate(), regeneration + 40 + 30);
    you.species = SPECIES_TROLL;
    // The leather's 30 doesn't count for a troll, which leaves the ring's 40 on top of the rate
    // measured for the human.
    EXPECT_EQ(player_regeneration_rate(), regeneration + 40);
}

}  // namespace
