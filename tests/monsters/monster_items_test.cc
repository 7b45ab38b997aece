// A monster picking up, wielding, wearing, dropping and swapping what it carries, and the
// weapon choice it makes.
#include "monsters/monster_items.h"

#include <gtest/gtest.h>

#include "../support/headless_console.h"
#include "../support/item_builder.h"
#include "../support/monster_inventory.h"
#include "../support/monster_level.h"
#include "../support/printed_messages.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_item_equip.h"
#include "monsters/monster_weapon_pickup.h"
#include "options/option_values.h"
#include "ui/message_state.h"
#include "world/monster_type_ids.h"

namespace {

// Puts one monster on a cleared level, offers it items lying on its own cell, and compares what
// its slots, the floor and the message history show afterwards. Slots and cells both name items by
// index into current_level.items, so the index from put_on_floor or hand_to is what a slot or
// item_grid is compared with. In monster_pickup_item the last argument forces the pick-up, and the
// third is true wherever a test reads the pick-up messages. The level, the options and the
// messages are globals, so a test that tries several cases clears the level and makes its monster
// again before each one.
const coord_def in_view(57, 55);
// This cell is 13 further along x than in_view, and the brand test relies on the player not
// perceiving a monster here.
const coord_def out_of_view(70, 55);

// As a base class, headless_console is constructed before SetUp runs and destroyed after TearDown,
// so it covers the whole test.
class monster_items : public monster_level, public headless_console {
protected:
    void SetUp() override {
        monster_level::SetUp();
        // The option is global, so its value is kept before it is changed; TearDown puts it back
        // for whatever test runs next.
        saved_more_prompts = current_options.show_more_prompts;
        current_options.show_more_prompts = false;
        // only_message_is and printed_in_order judge the whole history, so a message left from
        // setting up the level would count against a test.
        messages.history.clear();
    }
    void TearDown() override {
        // The fixture undoes its own changes first and the base level goes last, the reverse of
        // SetUp.
        current_options.show_more_prompts = saved_more_prompts;
        messages.history.clear();
        monster_level::TearDown();
    }

    // A wandering monster with empty hands on the cell.
    static monsters& wanderer(int type, const coord_def& cell = in_view) {
        monsters& m = make(0, type, cell);
        // An unforced pick-up needs a wandering monster, so this state lets the tests pass false
        // for the forced argument.
        m.behaviour = BEH_WANDER;
        m.inventory.init(static_cast<short>(NO_ITEM));
        return m;
    }

    // The brand is stored in special. plus2 is the plus that raises a weapon's worth in these
    // tests: at +6 a club reaches 11 and passes a long sword's 10.
    static item_record weapon(int kind, int brand = SPWPN_NORMAL, int plus2 = 0) {
        item_record w = make_item(ICLASS_WEAPON, kind, {.plus2 = plus2});
        w.special = brand;
        return w;
    }

    static int held(const monsters& m, int slot) { return m.inventory[slot]; }

    bool saved_more_prompts = true;
};

// Each refused row differs in one condition from the wandering hostile orc that succeeds, and the
// last two rows show that forcing overrides either condition.
TEST_F(monster_items, only_a_wandering_monster_that_is_not_indifferent_picks_up_unforced) {
    const struct { const char* name; int behaviour; int attitude; bool forced; bool takes; } rows[] = {
        {"wandering", BEH_WANDER, ATT_HOSTILE, false, true},
        {"seeking", BEH_SEEK, ATT_HOSTILE, false, false},
        {"indifferent", BEH_WANDER, ATT_NEUTRAL, false, false},
        {"seeking but forced", BEH_SEEK, ATT_HOSTILE, true, true},
        {"indifferent but forced", BEH_WANDER, ATT_NEUTRAL, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        clear_level(feat_floor);
        monsters& orc = wanderer(MONS_ORC);
        orc.behaviour = row.behaviour;
        orc.attitude = row.attitude;
        const int potion = put_on_floor(make_item(ICLASS_POTION, POT_HEALING), orc.pos());
        EXPECT_EQ(monster_pickup_item(orc, potion, false, row.forced), row.takes);
        // The slot is compared as well as the return value, so a pick-up that reports true without
        // moving the potion fails, and so does one that reports false after moving it.
        EXPECT_EQ(held(orc, MSLOT_POTION) == potion, row.takes);
    }
}

TEST_F(monster_items, wands_go_only_to_monsters_of_at_most_13_hit_dice) {
    // The limit is inclusive, so the two values stand on either side of it: 13 takes the wand and
    // 14 leaves it.
    for (int hit_dice : {13, 14}) {
        SCOPED_TRACE(hit_dice);
        clear_level(feat_floor);
        monsters& orc = wanderer(MONS_ORC);
        orc.hit_dice = hit_dice;
        const int wand = put_on_floor(make_item(ICLASS_WAND, WAND_FLAME, {.plus = 3}), orc.pos());
        EXPECT_EQ(monster_pickup_item(orc, wand, false, false), hit_dice == 13);
        // The wand is the one item put on this cell, so the grid still naming it means that it was
        // not lifted.
        EXPECT_EQ(current_level.item_grid(orc.pos()) == wand, hit_dice == 14);
    }
}

TEST_F(monster_items, the_weapon_checks_refuse_what_the_monster_cannot_use) {
    // The rows work by contrast. The morningstar refused to the kobold is taken by the orc, and a
    // to-hit of 0 is refused just as -1 is. The imp takes disruption but not holy wrath while the
    // skeleton takes neither, which shows that the two brands follow separate rules.
    const struct { const char* name; int type; item_record item; bool usable; } rows[] = {
        {"a kobold and a dagger of to-hit 6", MONS_KOBOLD, weapon(WPN_DAGGER), true},
        {"a kobold and a morningstar of to-hit -1", MONS_KOBOLD, weapon(WPN_MORNINGSTAR), false},
        {"a goblin and a longbow of to-hit 0", MONS_GOBLIN, weapon(WPN_LONGBOW), false},
        {"an orc and a morningstar", MONS_ORC, weapon(WPN_MORNINGSTAR), true},
        {"an orc and a giant club", MONS_ORC, weapon(WPN_GIANT_CLUB), false},
        {"an ogre and a giant spiked club", MONS_OGRE, weapon(WPN_GIANT_SPIKED_CLUB), false},
        {"a blademaster and a sabre", MONS_DEEP_ELF_BLADEMASTER, weapon(WPN_SABRE), false},
        {"an orc and a holy mace", MONS_ORC, weapon(WPN_MACE, SPWPN_HOLY_WRATH), true},
        {"a skeleton and a holy mace", MONS_SKELETAL_WARRIOR, weapon(WPN_MACE, SPWPN_HOLY_WRATH), false},
        {"a skeleton and a mace of disruption", MONS_SKELETAL_WARRIOR, weapon(WPN_MACE, SPWPN_DISRUPTION), false},
        {"an imp and a mace of disruption", MONS_IMP, weapon(WPN_MACE, SPWPN_DISRUPTION), true},
        {"an imp and a holy mace", MONS_IMP, weapon(WPN_MACE, SPWPN_HOLY_WRATH), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        clear_level(feat_floor);
        // The hands are empty, so no comparison with a held weapon can be the cause of a refusal.
        monsters& m = wanderer(row.type);
        // The check takes a record and not an index, so it can be asked before the item is in the
        // level. The pick-up must then give the same answer for the same weapon.
        EXPECT_EQ(monster_can_use_weapon(m, row.item), row.usable);
        const int index = put_on_floor(row.item, m.pos());
        EXPECT_EQ(monster_pickup_item(m, index, false, false), row.usable);
    }
}

// One orc gets four offers in turn, and each depends on what the one before left in its hand:
// dagger into an empty hand, sword (10) over dagger (4), dagger again, then the club (11) over the
// sword.
TEST_F(monster_items, a_better_melee_weapon_replaces_the_worse_and_a_worse_one_stays_on_the_floor) {
    monsters& orc = wanderer(MONS_ORC);
    const int dagger = put_on_floor(weapon(WPN_DAGGER), orc.pos());
    ASSERT_TRUE(monster_pickup_item(orc, dagger, true, false));
    EXPECT_TRUE(printed_in_order({"The orc picks up a dagger.", "The orc wields a dagger."}));
    const int sword = put_on_floor(weapon(WPN_LONG_SWORD), orc.pos());
    // Without this the messages of the first pick-up would still be in the history when the
    // exchange is checked.
    messages.history.clear();
    ASSERT_TRUE(monster_pickup_item(orc, sword, true, false));
    EXPECT_EQ(held(orc, MSLOT_WEAPON), sword);
    // The exchanged weapon lands on the orc's own cell, which is why the same index can be offered
    // again below.
    EXPECT_EQ(current_level.item_grid(orc.pos()), dagger);
    // The old weapon leaves the hand and is dropped before the new one is lifted. Its name now
    // says "uncursed", which it did not when it was first wielded.
    EXPECT_TRUE(printed_in_order({"The orc unwields an uncursed dagger.", "The orc drops an uncursed dagger.",
                                  "The orc picks up a long sword.", "The orc wields a long sword."}))
        << testing::PrintToString(printed_messages());
    // The dagger (4) is worth less than the sword (10): not for the hand, but to throw. A club
    // of +6 (11) is worth more.
    EXPECT_TRUE(monster_pickup_item(orc, dagger, true, false));
    // The pick-up returns true although the hand refused the dagger, because the missile slot took
    // it. The second weapon slot has to stay empty, as an orc does not fight with two weapons.
    EXPECT_EQ(held(orc, MSLOT_MISSILE), dagger);
    EXPECT_EQ(held(orc, MSLOT_ALT_WEAPON), NO_ITEM);
    const int club = put_on_floor(weapon(WPN_CLUB, SPWPN_NORMAL, 6), orc.pos());
    EXPECT_TRUE(monster_pickup_item(orc, club, false, false));
    EXPECT_EQ(held(orc, MSLOT_WEAPON), club);
}

// The dagger (4) is worth less than the sword (10) already held, yet it is taken, because the
// ettin's free second hand needs no comparison. The orc in the test above put the same dagger in
// its missile slot.
TEST_F(monster_items, a_two_weapon_monster_fills_its_second_hand_without_comparing) {
    monsters& ettin = wanderer(MONS_ETTIN);
    const int sword = hand_to(ettin, MSLOT_WEAPON, weapon(WPN_LONG_SWORD));
    const int dagger = put_on_floor(weapon(WPN_DAGGER), ettin.pos());
    EXPECT_TRUE(monster_pickup_item(ettin, dagger, false, false));
    EXPECT_EQ(held(ettin, MSLOT_WEAPON), sword);
    EXPECT_EQ(held(ettin, MSLOT_ALT_WEAPON), dagger);
}

TEST_F(monster_items, a_launcher_joins_a_melee_weapon_and_replaces_only_a_worse_one_of_its_ammunition) {
    monsters& orc = wanderer(MONS_ORC);
    const int sword = hand_to(orc, MSLOT_WEAPON, weapon(WPN_LONG_SWORD));
    const int bow = put_on_floor(weapon(WPN_BOW), orc.pos());
    ASSERT_TRUE(monster_pickup_item(orc, bow, false, false));
    EXPECT_EQ(held(orc, MSLOT_WEAPON), sword);
    // With a melee weapon in the first slot the bow goes to the second one, so the sword is not
    // given up for it.
    EXPECT_EQ(held(orc, MSLOT_ALT_WEAPON), bow);
    // A crossbow shoots other ammunition; a longbow (6) shoots arrows better than the bow (3).
    const int crossbow = put_on_floor(weapon(WPN_CROSSBOW), orc.pos());
    // The second slot is taken and the crossbow is no rival to the bow, so its worth does not come
    // into it.
    EXPECT_FALSE(monster_pickup_item(orc, crossbow, false, false));
    const int longbow = put_on_floor(weapon(WPN_LONGBOW), orc.pos());
    EXPECT_TRUE(monster_pickup_item(orc, longbow, false, false));
    EXPECT_EQ(held(orc, MSLOT_ALT_WEAPON), longbow);
    // The first bow is offered back and loses with 3 against 6, so the orc does not go on
    // exchanging the two for ever.
    EXPECT_FALSE(monster_pickup_item(orc, bow, false, false));
}

TEST_F(monster_items, a_weapon_of_returning_replaces_missiles_only_when_worth_more) {
    monsters& orc = wanderer(MONS_ORC);
    // Both hands hold long swords of +5, far above any dagger here, so the missile slot is the
    // only place that a returning dagger can win.
    hand_to(orc, MSLOT_WEAPON, weapon(WPN_LONG_SWORD, SPWPN_NORMAL, 5));
    hand_to(orc, MSLOT_ALT_WEAPON, weapon(WPN_LONG_SWORD, SPWPN_NORMAL, 5));
    item_record darts = make_item(ICLASS_MISSILE, MI_DART);
    darts.quantity = 2;
    const int held_darts = hand_to(orc, MSLOT_MISSILE, darts);
    // Two darts: (5 / 2 + 1) x 2 = 6. A returning dagger of +4 is worth 4 + 2 (a tie), of +6 7.
    const int tie = put_on_floor(weapon(WPN_DAGGER, SPWPN_RETURNING, 4), orc.pos());
    // Equal worth is not enough: at 6 against 6 the orc keeps its darts.
    EXPECT_FALSE(monster_pickup_item(orc, tie, false, false));
    // Half of the plus counts when the dagger is valued for throwing: 4 + 6 / 2 = 7, which beats
    // the darts' 6.
    const int better = put_on_floor(weapon(WPN_DAGGER, SPWPN_RETURNING, 6), orc.pos());
    EXPECT_TRUE(monster_pickup_item(orc, better, false, false));
    EXPECT_EQ(held(orc, MSLOT_MISSILE), better);
    // The replaced darts are dropped where the orc stands, so their record takes on its position.
    EXPECT_EQ(current_level.items[held_darts].x, orc.x);
}

TEST_F(monster_items, missiles_join_a_stack_they_match_and_a_netted_monster_leaves_a_holding_net) {
    monsters& orc = wanderer(MONS_ORC);
    item_record darts = make_item(ICLASS_MISSILE, MI_DART);
    darts.quantity = 5;
    const int held_darts = hand_to(orc, MSLOT_MISSILE, darts);
    darts.quantity = 3;
    const int more = put_on_floor(darts, orc.pos());
    ASSERT_TRUE(monster_pickup_item(orc, more, true, false));
    // The stacks merge into the record already held, 5 + 3 = 8, and the record from the floor is
    // freed. Its index must not be used as an item after this.
    EXPECT_EQ(current_level.items[held_darts].quantity, 8);
    EXPECT_FALSE(item_record_in_use(current_level.items[more]));
    // The message gives the number lifted, 3, and not the new total of 8.
    EXPECT_TRUE(only_message_is("The orc picks up 3 darts."));

    // The second orc uses the same monster index and cell as the first, so the level is emptied
    // before it is made.
    clear_level(feat_floor);
    monsters& netted = wanderer(MONS_ORC);
    monster_add_enchantment(netted, monster_enchantment(ench_held, 0, ench_source_other, 0));
    item_record net = make_item(ICLASS_MISSILE, MI_THROWING_NET);
    set_net_stationary(net);
    // The pick-up is forced here, so the refusal shows that the rule about the net holds even
    // against force.
    EXPECT_FALSE(monster_pickup_item(netted, put_on_floor(net, netted.pos()), false, true));
}

TEST_F(monster_items, a_brand_shows_only_to_a_player_who_perceives_the_monster) {
    for (const coord_def& cell : {in_view, out_of_view}) {
        SCOPED_TRACE(cell.x);
        clear_level(feat_floor);
        messages.history.clear();
        monsters& orc = wanderer(MONS_ORC, cell);
        // The orc can use the dagger on either cell, so the pick-up itself succeeds both times and
        // only what the player learns differs.
        const int dagger = put_on_floor(weapon(WPN_DAGGER, SPWPN_RETURNING), orc.pos());
        ASSERT_TRUE(monster_pickup_item(orc, dagger, true, false));
        const bool seen = cell == in_view;
        EXPECT_EQ(was_printed("It wiggles slightly."), seen);
        // Seeing the brand at work also marks the kind as known. Out of view neither the message
        // nor the flag may appear, although the pick-up is asked for with the same arguments.
        EXPECT_EQ((current_level.items[dagger].flags & IFLAG_KIND_KNOWN) != 0, seen);
    }
}

TEST_F(monster_items, a_cursed_wielded_weapon_blocks_dropping_and_swapping) {
    monsters& orc = wanderer(MONS_ORC);
    item_record bow = weapon(WPN_BOW);
    bow.flags |= IFLAG_CURSED;
    const int cursed = hand_to(orc, MSLOT_WEAPON, bow);
    const int sword = hand_to(orc, MSLOT_ALT_WEAPON, weapon(WPN_LONG_SWORD));
    // A round number to start from: the refused attempts must leave it at 100, as a blocked swap
    // costs nothing.
    orc.energy = 100;
    EXPECT_FALSE(monster_drop_item(orc, MSLOT_WEAPON, true));
    // Both ways of swapping are tried, since the curse has to stop each of them.
    monster_swap_weapons(orc);
    monster_swap_weapon_slots(orc, true);
    EXPECT_EQ(held(orc, MSLOT_WEAPON), cursed);
    EXPECT_EQ(held(orc, MSLOT_ALT_WEAPON), sword);
    EXPECT_EQ(orc.energy, 100);
    // Being blocked gives the curse away: the weapon is still in hand, but its curse is now known.
    EXPECT_NE(current_level.items[cursed].flags & IFLAG_CURSE_KNOWN, 0u);
    // Uncursed, the bow gives way to the sword for 2 energy.
    current_level.items[cursed].flags &= ~IFLAG_CURSED;
    monster_swap_weapons(orc);
    EXPECT_EQ(held(orc, MSLOT_WEAPON), sword);
    EXPECT_EQ(held(orc, MSLOT_ALT_WEAPON), cursed);
    EXPECT_EQ(orc.energy, 98);
    // A wielded melee weapon is kept: swapping to the launcher is the missile rule's call.
    monster_swap_weapons(orc);
    EXPECT_EQ(held(orc, MSLOT_WEAPON), sword);
}

TEST_F(monster_items, armour_adds_its_plus_only_within_19_and_comes_off_as_it_went_on) {
    for (int plus : {3, 20}) {
        SCOPED_TRACE(plus);
        clear_level(feat_floor);
        messages.history.clear();
        monsters& orc = wanderer(MONS_ORC);
        // Both figures are read before anything is worn, because all later checks are measured
        // from the bare orc.
        const int armour_class = orc.armour_class;
        const int evasion = orc.evasion;
        const int mail = put_on_floor(make_item(ICLASS_ARMOUR, ARM_CHAIN_MAIL, {.plus = plus}), orc.pos());
        // The mail keeps its index when it moves from the floor to the slot, so this reference
        // still names it once it is worn.
        const item_record& worn = current_level.items[mail];
        ASSERT_TRUE(monster_pickup_item(orc, mail, true, false));
        const int base = item_table_property(worn, 0);
        // With +3 the mail gives its base and 3 more; +20 is beyond 19, so the mail gives its base
        // alone.
        EXPECT_EQ(orc.armour_class, armour_class + base + (plus == 3 ? 3 : 0));
        // Evasion changes by half of the armour's second table property, in integer division, and
        // does not fall below 1.
        EXPECT_EQ(orc.evasion, std::max(1, evasion + item_table_property(worn, 1) / 2));
        EXPECT_TRUE(printed_in_order({"The orc picks up a chain mail.", "The orc wears a chain mail."}));
        // Worn armour is dropped for new only when forced.
        const int robe = put_on_floor(make_item(ICLASS_ARMOUR, ARM_ROBE), orc.pos());
        EXPECT_FALSE(monster_pickup_item(orc, robe, false, false));
        ASSERT_TRUE(monster_pickup_item(orc, robe, false, true));
        EXPECT_EQ(held(orc, MSLOT_ARMOUR), robe);
        // The start is again the bare orc's armour class. If the +3 were not taken off with the
        // mail, or a +20 that was never added were taken off, the sum would be wrong here.
        EXPECT_EQ(orc.armour_class, armour_class + item_table_property(current_level.items[robe], 0));
    }
}

TEST_F(monster_items, gold_is_some_gold_and_runes_and_food_are_left) {
    monsters& orc = wanderer(MONS_ORC);
    item_record gold = make_item(ICLASS_GOLD, 0);
    gold.quantity = 30;
    const int coins = put_on_floor(gold, orc.pos());
    ASSERT_TRUE(monster_pickup_item(orc, coins, true, false));
    // The stack holds 30, but the message names no number.
    EXPECT_TRUE(only_message_is("The orc picks up some gold."));
    EXPECT_FALSE(monster_pickup_item(orc, put_on_floor(make_item(ICLASS_MISC, MISC_RUNE_OF_ZOT), orc.pos()), true,
                                     false));
    EXPECT_FALSE(monster_pickup_item(orc, put_on_floor(make_item(ICLASS_FOOD, FOOD_APPLE), orc.pos()), true, false));
}

TEST_F(monster_items, a_pickup_costs_the_monster_its_speed_in_energy_above_25) {
    // The first two rows pay the full speed of 10, even when that leads below 25: 26 becomes 16.
    // At exactly 25 the pick-up is free, and it succeeds in every row.
    const struct { int energy; int left; } rows[] = {{80, 70}, {26, 16}, {25, 25}, {9, 9}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.energy);
        clear_level(feat_floor);
        monsters& orc = wanderer(MONS_ORC);
        // The speed is set by hand so that the cost does not depend on the orc's own entry in the
        // monster table.
        orc.speed = 10;
        orc.energy = row.energy;
        ASSERT_TRUE(monster_pickup_item(orc, put_on_floor(make_item(ICLASS_SCROLL, SCR_BLINKING), orc.pos()), false,
                                        false));
        EXPECT_EQ(orc.energy, row.left);
    }
}

TEST_F(monster_items, only_corpse_eaters_eat_a_corpse_and_it_heals_them) {
    // The plus of a corpse holds the type of the dead monster, which is where "orc corpse" in the
    // message comes from.
    item_record corpse = make_item(ICLASS_CORPSE, CORPSE_BODY, {.plus = MONS_ORC});
    corpse.special = 200;  // fresh
    monsters& orc = wanderer(MONS_ORC);
    EXPECT_FALSE(monster_pickup_item(orc, put_on_floor(corpse, orc.pos()), true, false));
    clear_level(feat_floor);
    messages.history.clear();
    monsters& ghoul = wanderer(MONS_GHOUL);
    // The ghoul starts at full health, so eating can add hit points only by raising the maximum as
    // well.
    ghoul.hit_points = 5;
    ghoul.max_hit_points = 5;
    const int body = put_on_floor(corpse, ghoul.pos());
    ASSERT_TRUE(monster_pickup_item(ghoul, body, true, false));
    EXPECT_GT(ghoul.hit_points, 5);
    EXPECT_EQ(ghoul.max_hit_points, ghoul.hit_points);
    // An eaten corpse goes into no slot; its record is simply freed.
    EXPECT_FALSE(item_record_in_use(current_level.items[body]));
    EXPECT_TRUE(only_message_is("The ghoul eats the orc corpse.")) << testing::PrintToString(printed_messages());
}

}  // namespace
