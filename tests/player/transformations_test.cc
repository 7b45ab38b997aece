// The player's forms: what each one sets and takes away, extending, refusals, the end of a
// form, the pack a gas cloud cannot hold, the slots a body allows and the Merfolk's tail.
#include "player/transformations.h"

#include <gtest/gtest.h>

#include <string>

#include "items/item_kinds.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "player/transformation_type.h"
#include "world/level_state.h"
#include "names/activity_kinds.h"
#include "../support/item_builder.h"
#include "../support/queued_activities.h"
#include "../support/walking_level.h"

namespace {

// Starts each test from an unchanged body with stats of 10 and 30 hit points, so the effects of a
// form can be read off directly. The room has a single floor cell; a test that needs somewhere to
// move to draws its own.
class transformations_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"###",
              "#@#",
              "###"});
        you.strength = you.max_strength = 10;
        you.dex = you.max_dex = 10;
        you.base_hp = 5000;
        you.base_hp2 = 5030;
        you.hp = you.hp_max = 30;
        you.experience_level = 1;
        // Clears the log after the set-up, since many tests compare the whole of said() with an
        // exact text.
        forget_said();
    }

    // Something worn in every slot: a dagger, seven armour pieces, two rings and an amulet.
    static void wear_everything() {
        wear(EQ_WEAPON, make_item(ICLASS_WEAPON, WPN_DAGGER));
        // The order must follow the slot numbers from EQ_CLOAK to EQ_BODY_ARMOUR, because the loop
        // below picks each piece by its distance from EQ_CLOAK.
        const int armour[] = {ARM_CLOAK, ARM_HELMET, ARM_GLOVES, ARM_BOOTS, ARM_BUCKLER, ARM_CHAIN_MAIL};
        for (int slot = EQ_CLOAK; slot <= EQ_BODY_ARMOUR; ++slot)
            wear(slot, make_item(ICLASS_ARMOUR, armour[slot - EQ_CLOAK]));
        wear(EQ_LEFT_RING, make_item(ICLASS_JEWELLERY, RING_PROTECTION));
        wear(EQ_RIGHT_RING, make_item(ICLASS_JEWELLERY, RING_PROTECTION));
        wear(EQ_AMULET, make_item(ICLASS_JEWELLERY, AMU_CLARITY));
    }
    // The item in the pack slot of the same number, worn in the equipment slot.
    static void wear(int slot, const item_record& item) {
        // Writes the pack and the equipment directly, so an item's bonuses are not applied. A test
        // that wears a ring of strength has to raise the stats itself.
        put_in_pack(slot, item);
        you.equipment[slot] = static_cast<signed char>(slot);
    }
    // One character per slot 0-9: 'x' empty, '.' worn.
    static std::string worn_slots() {
        std::string s;
        for (int slot = 0; slot < NUM_EQUIP; ++slot)
            s += you.equipment[slot] == -1 ? 'x' : '.';
        return s;
    }
    static int form() { return you.attribute[ATTR_TRANSFORMATION]; }
    static int turns() { return you.duration[DURATION_TRANSFORMATION]; }
    static bool said_text(const std::string& text) { return said().find(text) != std::string::npos; }
};

// One row holds what a form is expected to do to the player of the fixture. Two tests share the
// table: one reads the body and the equipment, the other the turns, where base_turns, rolls and
// cap give the lowest, the random and the greatest part.
struct form_case {
    const char* name;
    int form;
    int glyph;
    int colour;
    int base_turns;
    int rolls;
    int cap;
    int strength;
    int dexterity;
    int max_hp;       // of 30 untransformed
    int hp;           // from 20
    const char* gone; // slots that fell away with everything worn
    int size;
    bool cuts;
    const char* message;
};

// Hit points and their maximum grow by the same ratio: the statue turns 20 of 30 into 30 of 45,
// the ice beast into 24 of 36, the dragon into 32 of 48. The serpent differs: its maximum stays
// 30, but the current hit points are filled up to it. In the slot strings the first character is
// the weapon, followed by cloak, helmet, gloves, boots, shield, body armour, two rings and amulet.
const form_case form_cases[] = {
    {"spider", TRAN_SPIDER, 's', 6, 10, 2, 60, 10, 15, 30, 20, "xxxxxxx...", 0, false,
     "You turn into a venomous arachnid creature."},
    {"blade hands", TRAN_BLADE_HANDS, '@', 7, 10, 1, 100, 10, 10, 30, 20, "x..x.x....", 9, true,
     "Your hands turn into razor-sharp scythe blades."},
    {"statue", TRAN_STATUE, '8', 7, 20, 2, 100, 12, 8, 45, 30, "xx.x.xx...", 9, false,
     "You turn into a living statue of rough stone."},
    {"ice", TRAN_ICE_BEAST, 'I', 15, 30, 2, 100, 10, 10, 36, 24, "xxxxxxx...", 4, false,
     "You turn into a creature of crystalline ice."},
    {"dragon", TRAN_DRAGON, 'D', 2, 20, 2, 100, 20, 10, 48, 32, "xxxxxxx...", 7, true,
     "You turn into a fearsome dragon!"},
    {"lich", TRAN_LICH, 'L', 7, 20, 2, 100, 13, 10, 30, 20, "..........", 9, false,
     "Your body is suffused with negative energy!"},
    {"serpent", TRAN_SERPENT_OF_HELL, 'S', 4, 20, 2, 120, 23, 10, 30, 30, "xxxxxxx...", 7, true,
     "You transform into a huge demonic serpent!"},
    {"gas cloud", TRAN_AIR, '#', 8, 35, 2, 150, 10, 18, 30, 20, "xxxxxxxxxx", 3, false, "You feel diffuse..."},
    {"bat", TRAN_BAT, 'b', 8, 20, 2, 100, 5, 15, 30, 20, "xxxxxxx...", 0, false, "You turn into a bat."},
};

TEST_F(transformations_test, each_form_sets_its_body_and_sheds_what_it_cannot_wear) {
    for (const form_case& c : form_cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again for each row, so that stats, hit points and messages from the previous
        // form cannot leak into the next.
        SetUp();
        wear_everything();
        // Below the maximum on purpose: at full hit points, scaling them and filling them up would
        // look the same.
        you.hp = 20;
        // Power 1 leaves no room for the random part, so the duration must be exactly base_turns.
        ASSERT_TRUE(start_transformation(1, c.form));
        EXPECT_EQ(form(), c.form);
        EXPECT_TRUE(said_text(c.message)) << said();
        EXPECT_EQ(turns(), c.base_turns);
        EXPECT_EQ(you.glyph, c.glyph);
        EXPECT_EQ(you.glyph_colour, c.colour);
        EXPECT_EQ(you.strength, c.strength);
        EXPECT_EQ(you.max_strength, c.strength);
        EXPECT_EQ(you.dex, c.dexterity);
        EXPECT_EQ(you.max_dex, c.dexterity);
        EXPECT_EQ(you.hp_max, c.max_hp);
        EXPECT_EQ(you.hp, c.hp);
        EXPECT_EQ(worn_slots(), c.gone);
        EXPECT_EQ(transformation_size(you), c.size);
        EXPECT_EQ(form_cuts_bare_handed(c.form), c.cuts);
        // The expected slot string also decides the messages: a piece is announced as falling away
        // exactly when its character is 'x'.
        EXPECT_EQ(said_text("chain mail falls away."), c.gone[EQ_BODY_ARMOUR] == 'x') << said();
        EXPECT_EQ(said_text("You are now empty-handed."), c.gone[EQ_WEAPON] == 'x') << said();
        end_transformation();
    }
}

TEST_F(transformations_test, the_turns_lie_between_the_base_and_the_rolls_and_stop_at_the_cap) {
    for (const form_case& c : form_cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The starting values lie outside the possible range, so the first run replaces both.
        int low = 1000, high = 0;
        for (int i = 0; i < 60; ++i) {
            // At power 3 each roll adds 0 to 2 turns. The spider, with base 10 and two rolls,
            // therefore lasts 10 to 14 turns, and sixty runs are meant to meet both ends.
            ASSERT_TRUE(start_transformation(3, c.form));
            low = std::min(low, turns());
            high = std::max(high, turns());
            // The form must end before the next start, because starting the form that is already
            // running extends it instead of rolling a new duration.
            end_transformation();
        }
        EXPECT_EQ(low, c.base_turns);
        EXPECT_EQ(high, c.base_turns + 2 * c.rolls);
        ASSERT_TRUE(start_transformation(100000, c.form));
        EXPECT_EQ(turns(), c.cap);
        end_transformation();
    }
}

TEST_F(transformations_test, a_running_form_extends_to_a_hundred_turns_and_no_further) {
    ASSERT_TRUE(start_transformation(1, TRAN_SPIDER));
    // The limit for extending is 100 and is separate from the cap at the start, which is 60 for
    // the spider. Setting 99 directly leaves room for one last turn.
    you.duration[DURATION_TRANSFORMATION] = 99;
    forget_said();
    EXPECT_TRUE(start_transformation(1, TRAN_SPIDER));
    EXPECT_EQ(said(), "You extend your transformation's duration.");
    // At power 1 the extension adds nothing, yet the call still succeeds and prints its message,
    // because 99 is below the limit. At 100 the same request is refused.
    EXPECT_EQ(turns(), 99);
    EXPECT_TRUE(start_transformation(1000, TRAN_SPIDER));
    EXPECT_EQ(turns(), 100);
    EXPECT_EQ(you.dex, 15);  // the stats are not given twice
    forget_said();
    EXPECT_FALSE(start_transformation(50, TRAN_SPIDER));
    EXPECT_EQ(said(), "You cannot extend your transformation any further!");
    EXPECT_EQ(turns(), 100);
}

TEST_F(transformations_test, cursed_equipment_blocks_the_form_after_the_old_one_ended) {
    wear(EQ_BODY_ARMOUR, make_item(ICLASS_ARMOUR, ARM_CHAIN_MAIL, {.flags = IFLAG_CURSED}));
    ASSERT_TRUE(start_transformation(1, TRAN_BLADE_HANDS));  // hands only: the mail stays on
    forget_said();
    // The old form ends before the curse is checked. A refused change therefore leaves the player
    // in no form at all, not back in blade hands.
    EXPECT_FALSE(start_transformation(1, TRAN_STATUE));
    EXPECT_EQ(said(), "Your hands revert to their normal proportions.|"
                      "Your cursed equipment won't allow you to complete the transformation.");
    EXPECT_EQ(form(), TRAN_NONE);
    EXPECT_EQ(you.equipment[EQ_BODY_ARMOUR], EQ_BODY_ARMOUR);
    // The strength bonus of the statue must not be given when the form is refused.
    EXPECT_EQ(you.strength, 10);
}

TEST_F(transformations_test, statue_form_takes_the_cloak_with_the_mail_and_the_weapon_with_the_gloves) {
    wear(EQ_WEAPON, make_item(ICLASS_WEAPON, WPN_DAGGER));
    wear(EQ_CLOAK, make_item(ICLASS_ARMOUR, ARM_CLOAK));
    wear(EQ_HELMET, make_item(ICLASS_ARMOUR, ARM_HELMET));
    wear(EQ_GLOVES, make_item(ICLASS_ARMOUR, ARM_GLOVES));
    wear(EQ_BODY_ARMOUR, make_item(ICLASS_ARMOUR, ARM_ROBE));
    ASSERT_TRUE(start_transformation(1, TRAN_STATUE));
    // Just the helmet is left: losing the robe takes the cloak with it, and losing the gloves
    // takes the weapon.
    EXPECT_EQ(worn_slots(), "xx.xxxxxxx");
    // Without gloves and mail, the weapon and the cloak stay on with the helmet.
    end_transformation();
    wear(EQ_WEAPON, make_item(ICLASS_WEAPON, WPN_DAGGER));
    wear(EQ_CLOAK, make_item(ICLASS_ARMOUR, ARM_CLOAK));
    ASSERT_TRUE(start_transformation(1, TRAN_STATUE));
    EXPECT_EQ(worn_slots(), "...xxxxxxx");
    // A weapon may be wielded in statue form although one was shed above; there it fell because of
    // the gloves, not because the form forbids it.
    EXPECT_TRUE(can_equip_slot(EQ_WEAPON, false));
    EXPECT_FALSE(can_equip_slot(EQ_GLOVES, false));
}

TEST_F(transformations_test, the_undead_only_turn_into_a_vampire_bat) {
    // The species is not yet a vampire here, so the first refusal rests on the undead state alone.
    // Being a vampire then opens the bat form but not the dragon.
    you.undead_state = 2;
    EXPECT_FALSE(start_transformation(10, TRAN_SPIDER));
    EXPECT_EQ(said(), "Your unliving flesh cannot be transformed in this way.");
    you.species = SPECIES_VAMPIRE;
    EXPECT_FALSE(start_transformation(10, TRAN_DRAGON));
    // Drops the two refusals above, so that the exact text below holds the bat's message alone,
    // with its own wording for vampires.
    forget_said();
    EXPECT_TRUE(start_transformation(10, TRAN_BAT));
    EXPECT_EQ(said(), "You turn into a vampire bat.");
}

TEST_F(transformations_test, a_swimming_merfolk_may_only_become_a_dragon) {
    you.species = SPECIES_MERFOLK;
    set_feature(here(), feat_deep);
    EXPECT_FALSE(start_transformation(10, TRAN_ICE_BEAST));
    EXPECT_EQ(said(), "You cannot transform out of your normal form while in water.");
    forget_said();
    // The refused ice form left the player unchanged and in the water, so this start meets the
    // same conditions. The message names the water and stands in for the dragon's usual one.
    EXPECT_TRUE(start_transformation(10, TRAN_DRAGON));
    EXPECT_EQ(said(), "You fly out of the water as you turn into a fearsome dragon!");
}

TEST_F(transformations_test, a_lich_is_refused_at_deaths_door_and_lives_again_at_the_end) {
    you.duration[DURATION_DEATHS_DOOR] = 5;
    EXPECT_FALSE(start_transformation(10, TRAN_LICH));
    EXPECT_EQ(said(), "The transformation conflicts with an enchantment already in effect.");
    // The conflict is removed, so the two enchantments set next cannot be what refuses the form;
    // instead the lich form ends them.
    you.duration[DURATION_DEATHS_DOOR] = 0;
    you.duration[DURATION_REGENERATION] = 5;
    you.duration[DURATION_RESIST_POISON] = 5;
    forget_said();
    ASSERT_TRUE(start_transformation(10, TRAN_LICH));
    // Regeneration ends with a message, while the poison resistance is removed silently. Comparing
    // the whole text checks both.
    EXPECT_EQ(said(), "Your body is suffused with negative energy!|You stop regenerating.");
    EXPECT_EQ(you.duration[DURATION_REGENERATION], 0);
    EXPECT_EQ(you.duration[DURATION_RESIST_POISON], 0);
    EXPECT_EQ(you.undead_state, 2);
    forget_said();
    end_transformation();
    EXPECT_EQ(said(), "You feel yourself come back to life.");
    // The form itself set the undead state to 2, and ending it must set it back to 0, or later
    // transformations would be refused as for the undead.
    EXPECT_EQ(you.undead_state, 0);
    EXPECT_EQ(you.strength, 10);
}

TEST_F(transformations_test, ending_gives_back_the_stats_the_glyph_and_the_scaled_hit_points) {
    you.duration[DURATION_STONESKIN] = 8;
    ASSERT_TRUE(start_transformation(1, TRAN_STATUE));
    EXPECT_EQ(you.duration[DURATION_STONESKIN], 0);
    // Set after the form began, since it has to be running when the form ends. It is then cut to
    // 1, not to 0.
    you.duration[DURATION_STONE_MAIL] = 8;
    you.hp = 30;  // of 45
    forget_said();
    end_transformation();
    EXPECT_EQ(said(), "You revert to your normal fleshy form.");
    // Hit points shrink in the ratio of the maxima: 30 * 30 / 45 = 20.
    EXPECT_EQ(you.hp, 20);
    EXPECT_EQ(you.hp_max, 30);
    EXPECT_EQ(you.strength, 10);
    EXPECT_EQ(you.max_strength, 10);
    EXPECT_EQ(you.dex, 10);
    EXPECT_EQ(you.glyph, '@');
    EXPECT_EQ(you.glyph_colour, 7);
    EXPECT_EQ(form(), TRAN_NONE);
    EXPECT_EQ(turns(), 0);
    EXPECT_EQ(you.duration[DURATION_STONE_MAIL], 1);
    // At full hit points the new maximum holds them as they are.
    ASSERT_TRUE(start_transformation(1, TRAN_DRAGON));
    // 48 of 48 must come back as 30 of 30, without a rounding loss.
    you.hp = you.hp_max;
    end_transformation();
    EXPECT_EQ(you.hp, 30);
    EXPECT_EQ(you.hp_max, 30);
    EXPECT_EQ(you.strength, 10);
}

TEST_F(transformations_test, only_the_end_of_a_cutting_form_stops_a_butchering) {
    // An ice beast does not cut bare-handed, so its end leaves the butchering in the queue; blade
    // hands do, and losing them stops the work.
    ASSERT_TRUE(start_transformation(1, TRAN_ICE_BEAST));  // no stat to lose either
    set_queue({ACT_BUTCHER});
    end_transformation();
    EXPECT_EQ(queued_kinds(), std::vector<int>{ACT_BUTCHER});
    ASSERT_TRUE(start_transformation(1, TRAN_BLADE_HANDS));
    set_queue({ACT_BUTCHER});
    forget_said();
    end_transformation();
    EXPECT_TRUE(queued_kinds().empty());
    EXPECT_EQ(said(), "Your hands revert to their normal proportions.|You stop butchering the corpse.");
    // Leaves no activity behind, even if the check above failed, since EXPECT_TRUE does not stop
    // the test.
    you.activity_queue.clear();
}

TEST_F(transformations_test, a_dragon_that_ends_over_deep_water_falls_in) {
    // The fixture's room has no second floor cell, and the fall needs dry floor nearby for the
    // player to scramble onto.
    draw({"#####",
          "#...#",
          "#.@.#",
          "#...#",
          "#####"});
    ASSERT_TRUE(start_transformation(1, TRAN_DRAGON));
    // The water is put there after the form has begun; the dragon stays above it until the form
    // ends, and the fall must come after the message about the ending.
    set_feature(here(), feat_deep);
    forget_said();
    end_transformation();
    EXPECT_TRUE(said_text("Your transformation has ended.|You fall into the water!")) << said();
    EXPECT_TRUE(said_text("You manage to scramble free!")) << said();
    EXPECT_NE(feature_at(here()), feat_deep);
}

TEST_F(transformations_test, a_gas_cloud_drops_the_whole_pack_and_the_rings_take_their_gifts_along) {
    wear(EQ_LEFT_RING, make_item(ICLASS_JEWELLERY, RING_STRENGTH, {.plus = 3}));
    // Stands for the ring's +3, which wear() does not apply. Dropping the pack must take the ring
    // off first and so bring the strength back to 10.
    you.strength = you.max_strength = 13;
    put_in_pack(20, make_item(ICLASS_POTION, 0));
    ASSERT_TRUE(start_transformation(1, TRAN_AIR));
    EXPECT_TRUE(said_text("You find yourself unable to carry your possessions!")) << said();
    EXPECT_EQ(you.strength, 10);
    for (const item_record& item : you.inventory)
        EXPECT_FALSE(item_record_in_use(item));
    // The worn ring and the potion both lie on the player's cell, so worn items are dropped too,
    // not just those carried in the pack.
    EXPECT_EQ(items_at(here()), 2);
}

TEST_F(transformations_test, what_a_full_floor_cannot_take_stays_in_the_pack) {
    for (item_record& item : current_level.items)
        item = make_item(ICLASS_ARMOUR, ARM_ROBE);  // in use, on no cell: nothing to cull
    put_in_pack(4, make_item(ICLASS_WEAPON, WPN_DAGGER));
    drop_whole_pack();
    // With no free record for the floor, the item must remain whole in its pack slot; clearing the
    // slot first would lose the dagger.
    EXPECT_TRUE(item_record_in_use(you.inventory[4]));
    EXPECT_EQ(you.inventory[4].quantity, 1);
    EXPECT_EQ(items_at(here()), 0);
}

TEST_F(transformations_test, an_empty_pack_drops_nothing_and_says_nothing) {
    drop_whole_pack();
    EXPECT_EQ(said(), "");
}

// The last two fields are the answers of can_equip_slot with its second argument false and true.
// Where both are false, the body itself refuses the slot; where just the first is false, the form
// does. A mutation of -1 means none.
struct slot_case {
    const char* name;
    int species;
    int form;
    int mutation;
    int level;
    int slot;
    bool allowed;
    bool allowed_ignoring_form;
};

// Putting something on follows other rules than keeping it on: statue form refuses new boots but
// leaves worn ones on, and the ice beast sheds a cloak yet may put one on. Claws block gloves from
// level 3, not at level 2.
const slot_case slot_cases[] = {
    {"human in plate", SPECIES_HUMAN, TRAN_NONE, -1, 0, EQ_BODY_ARMOUR, true, true},
    {"naga boots", SPECIES_NAGA, TRAN_NONE, -1, 0, EQ_BOOTS, false, false},
    {"centaur boots as a bat", SPECIES_CENTAUR, TRAN_BAT, -1, 0, EQ_BOOTS, false, false},
    {"kenku helmet as a lich", SPECIES_KENKU, TRAN_LICH, -1, 0, EQ_HELMET, false, false},
    {"kenku cloak", SPECIES_KENKU, TRAN_NONE, -1, 0, EQ_CLOAK, true, true},
    {"horns", SPECIES_HUMAN, TRAN_NONE, MUT_HORNS, 1, EQ_HELMET, false, false},
    {"hooves", SPECIES_HUMAN, TRAN_NONE, MUT_HOOVES, 1, EQ_BOOTS, false, false},
    {"claws 2", SPECIES_HUMAN, TRAN_NONE, MUT_CLAWS, 2, EQ_GLOVES, true, true},
    {"claws 3", SPECIES_HUMAN, TRAN_NONE, MUT_CLAWS, 3, EQ_GLOVES, false, false},
    {"blade hands weapon", SPECIES_HUMAN, TRAN_BLADE_HANDS, -1, 0, EQ_WEAPON, false, true},
    {"blade hands boots", SPECIES_HUMAN, TRAN_BLADE_HANDS, -1, 0, EQ_BOOTS, true, true},
    {"statue helmet", SPECIES_HUMAN, TRAN_STATUE, -1, 0, EQ_HELMET, true, true},
    {"statue boots", SPECIES_HUMAN, TRAN_STATUE, -1, 0, EQ_BOOTS, false, true},
    {"ice cloak", SPECIES_HUMAN, TRAN_ICE_BEAST, -1, 0, EQ_CLOAK, true, true},
    {"ice helmet", SPECIES_HUMAN, TRAN_ICE_BEAST, -1, 0, EQ_HELMET, false, true},
    {"dragon cloak", SPECIES_HUMAN, TRAN_DRAGON, -1, 0, EQ_CLOAK, false, true},
    {"lich plate", SPECIES_HUMAN, TRAN_LICH, -1, 0, EQ_BODY_ARMOUR, true, true},
};

TEST_F(transformations_test, the_body_and_then_the_form_decide_each_slot) {
    for (const slot_case& c : slot_cases) {
        SCOPED_TRACE(c.name);
        you.species = c.species;
        you.attribute[ATTR_TRANSFORMATION] = static_cast<unsigned char>(c.form);
        // Mutations stay in `you` from row to row; without this loop the horns of one row would
        // still block a helmet in a later one.
        for (int m = 0; m < NUM_MUTATIONS; ++m)
            you.mutation[m] = 0;
        if (c.mutation >= 0)
            you.mutation[c.mutation] = static_cast<unsigned char>(c.level);
        EXPECT_EQ(can_equip_slot(c.slot, false), c.allowed);
        EXPECT_EQ(can_equip_slot(c.slot, true), c.allowed_ignoring_form);
    }
}

TEST_F(transformations_test, which_forms_change_the_natural_body) {
    // Indexed by form number, with entry 0 for no form. The tables differ at entries 3 and 6, the
    // statue and the lich, which count as changed when the argument is false and as unchanged when
    // it is true. A new form needs an entry in both.
    const int changed[] = {0, 1, 0, 1, 1, 1, 1, 1, 1, 1};
    const int changed_but_lich_and_statue[] = {0, 1, 0, 0, 1, 1, 0, 1, 1, 1};
    for (int f = TRAN_NONE; f <= TRAN_BAT; ++f) {
        SCOPED_TRACE(f);
        you.attribute[ATTR_TRANSFORMATION] = static_cast<unsigned char>(f);
        EXPECT_EQ(form_changes_body(false), changed[f] == 1);
        EXPECT_EQ(form_changes_body(true), changed_but_lich_and_statue[f] == 1);
    }
}

TEST_F(transformations_test, a_merfolk_tail_sheds_the_form_the_boots_and_heavy_armour) {
    you.species = SPECIES_MERFOLK;
    wear(EQ_BOOTS, make_item(ICLASS_ARMOUR, ARM_BOOTS));
    wear(EQ_BODY_ARMOUR, make_item(ICLASS_ARMOUR, ARM_PLATE_MAIL));
    wear(EQ_CLOAK, make_item(ICLASS_ARMOUR, ARM_CLOAK));
    ASSERT_TRUE(start_transformation(1, TRAN_BLADE_HANDS));
    // Growing the tail ends the blade hands first, then takes off the boots and the plate mail.
    // The cloak stays on although the armour beneath it goes, unlike in statue form.
    merfolk_grow_tail();
    EXPECT_EQ(form(), TRAN_NONE);
    EXPECT_EQ(worn_slots(), "x.xxxxxxxx");
    // Light armour stays on.
    wear(EQ_BOOTS, make_item(ICLASS_ARMOUR, ARM_BOOTS));
    wear(EQ_BODY_ARMOUR, make_item(ICLASS_ARMOUR, ARM_ROBE));
    merfolk_grow_tail();
    // The robe is still worn at the seventh place, while the boots are gone again.
    EXPECT_EQ(worn_slots(), "x.xxxx.xxx");
}

}  // namespace
