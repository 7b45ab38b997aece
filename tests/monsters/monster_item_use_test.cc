// Monsters drinking, reading and zapping what they carry, and eating what lies under them.
#include "monsters/monster_item_use.h"

#include <gtest/gtest.h>

#include "../support/headless_console.h"
#include "../support/item_builder.h"
#include "../support/monster_inventory.h"
#include "../support/monster_level.h"
#include "../support/printed_messages.h"
#include "combat/bolt.h"
#include "core/random.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_state.h"
#include "options/option_values.h"
#include "ui/message_state.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"

namespace {

// With the player at (55, 55), this cell is two columns away and the next one fifteen, which is
// what puts them on either side of the limit of view.
const coord_def in_view(57, 55);
const coord_def out_of_view(70, 55);
// A monster may pass up a use by chance, so one refusal proves nothing. Even a use taken one time
// in ten would be missed 40 times running in only about 1.5% of cases.
constexpr int tries = 40;

// The identification table, the message history, the options and the player's silence are global,
// so the fixture resets them around each test. Tests that loop over rows must do the same between
// rows for whatever they check.
class monster_item_use : public monster_level, public headless_console {
protected:
    void SetUp() override {
        monster_level::SetUp();
        // Saved before it is overwritten, so that TearDown can give the option back to tests
        // outside this fixture.
        saved_more_prompts = current_options.show_more_prompts;
        current_options.show_more_prompts = false;
        clear_item_id_table();
        messages.history.clear();
    }
    void TearDown() override {
        current_options.show_more_prompts = saved_more_prompts;
        // Some tests set silence by hand; left on, it would hide the sounds that a later test
        // expects.
        you.duration[DURATION_SILENCE] = 0;
        clear_item_id_table();
        messages.history.clear();
        monster_level::TearDown();
    }

    // An awake monster after the player, carrying only the item in its slot.
    static monsters& carrier(int type, int slot, const item_record& item, const coord_def& cell = in_view) {
        // The monster goes into slot 0 each time, so a test that needs a second carrier clears the
        // level first and must not use the earlier reference again.
        monsters& m = make(0, type, cell);
        m.behaviour = BEH_SEEK;
        m.foe = FOE_PLAYER;
        m.target_x = static_cast<unsigned char>(you.grid_pos.x);
        m.target_y = static_cast<unsigned char>(you.grid_pos.y);
        // Emptied before the item is handed over, so that nothing the monster was created with can
        // be used in its place.
        m.inventory.init(static_cast<short>(NO_ITEM));
        hand_to(m, slot, item);
        return m;
    }

    // Offers the use up to `tries` times; whether it happened.
    template <typename Use>
    static bool used_within_tries(Use use) {
        // Stops at the first success, so at most one use takes place and the tests can check exact
        // results, such as a wand going from 4 charges to 3.
        for (int i = 0; i < tries; ++i)
            if (use())
                return true;
        return false;
    }

    static bool drinks(monsters& m) {
        // Each try gets a fresh bolt, so nothing a refused try wrote into it reaches the next one.
        return used_within_tries([&] {
            bolt beam;
            return monster_drink_potion(m, beam);
        });
    }
    static bool zaps(monsters& m) {
        return used_within_tries([&] {
            bolt beam;
            // The aim starts at the monster's target, which carrier set to the player's cell; a
            // monster zapping itself has to depart from this.
            beam.target_x = m.target_x;
            beam.target_y = m.target_y;
            return monster_zap_wand(m, beam);
        });
    }

    bool saved_more_prompts = true;
};

TEST_F(monster_item_use, healing_is_drunk_at_half_hit_points_or_below_and_never_by_the_undead) {
    // With a maximum of 20, the rows at 10 and 11 stand on either side of the half. The skeletal
    // warrior at 5 is hurt enough, so only its being undead can stop it.
    const struct { const char* name; int type; int hit_points; bool drinks; } rows[] = {
        {"an orc at exactly half", MONS_ORC, 10, true},
        {"an orc above half", MONS_ORC, 11, false},
        {"a skeletal warrior at a quarter", MONS_SKELETAL_WARRIOR, 5, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        clear_level(feat_floor);
        // Identification outlasts the level, so without this the kind tried in the first row would
        // still be marked in the rows that expect ID_UNKNOWN.
        clear_item_id_table();
        monsters& m = carrier(row.type, MSLOT_POTION, make_item(ICLASS_POTION, POT_HEALING));
        m.max_hit_points = 20;
        m.hit_points = row.hit_points;
        EXPECT_EQ(drinks(m), row.drinks);
        EXPECT_EQ(m.inventory[MSLOT_POTION] == NO_ITEM, row.drinks);
        EXPECT_EQ(m.hit_points > row.hit_points, row.drinks);
        // Regained hit points alone leave the potion merely tried by a monster; the next test
        // shows that curing confusion as well makes it known.
        EXPECT_EQ(get_kind_id_state(ICLASS_POTION, POT_HEALING), row.drinks ? ID_MONSTER_TRIED : ID_UNKNOWN);
    }
}

TEST_F(monster_item_use, healing_cures_confusion_and_then_the_potion_is_known) {
    monsters& orc = carrier(MONS_ORC, MSLOT_POTION, make_item(ICLASS_POTION, POT_HEALING));
    orc.max_hit_points = 20;
    orc.hit_points = 4;
    // Confusion is the one difference from the plain healing case, so it accounts for the change
    // from ID_MONSTER_TRIED to ID_KNOWN.
    monster_add_enchantment(orc, monster_enchantment(ench_confusion, 1, ench_source_other, 50));
    ASSERT_TRUE(drinks(orc));
    EXPECT_FALSE(monster_has_enchantment(orc, ench_confusion));
    EXPECT_EQ(get_kind_id_state(ICLASS_POTION, POT_HEALING), ID_KNOWN);
    EXPECT_TRUE(printed_in_order({"The orc drinks a potion.", "The orc is healed!"}));
}

TEST_F(monster_item_use, speed_is_drunk_only_in_the_players_view_and_is_then_known) {
    monsters& far = carrier(MONS_ORC, MSLOT_POTION, make_item(ICLASS_POTION, POT_SPEED), out_of_view);
    EXPECT_FALSE(drinks(far));
    // Removes the far orc and its potion, as the near one takes over the same slot.
    clear_level(feat_floor);
    monsters& near = carrier(MONS_ORC, MSLOT_POTION, make_item(ICLASS_POTION, POT_SPEED));
    ASSERT_TRUE(drinks(near));
    EXPECT_TRUE(monster_has_enchantment(near, ench_haste));
    EXPECT_EQ(get_kind_id_state(ICLASS_POTION, POT_SPEED), ID_KNOWN);
    EXPECT_EQ(near.inventory[MSLOT_POTION], NO_ITEM);
}

TEST_F(monster_item_use, other_potions_are_never_drunk) {
    monsters& orc = carrier(MONS_ORC, MSLOT_POTION, make_item(ICLASS_POTION, POT_MIGHT));
    // At one hit point the orc would surely want healing, so the refusal comes from the kind of
    // potion and not from its health.
    orc.hit_points = 1;
    EXPECT_FALSE(drinks(orc));
}

TEST_F(monster_item_use, teleportation_is_read_when_fleeing_wherever_and_known_only_when_seen) {
    // Reading and becoming known are separate columns because they part in the last row: out of
    // view the scroll still works, but the player sees nothing and learns nothing.
    const struct { const char* name; int behaviour; coord_def cell; bool reads; bool known; } rows[] = {
        {"seeking in view", BEH_SEEK, in_view, false, false},
        {"fleeing in view", BEH_FLEE, in_view, true, true},
        {"fleeing out of view", BEH_FLEE, out_of_view, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        clear_level(feat_floor);
        clear_item_id_table();
        messages.history.clear();
        monsters& orc = carrier(MONS_ORC, MSLOT_SCROLL, make_item(ICLASS_SCROLL, SCR_TELEPORTATION), row.cell);
        orc.behaviour = row.behaviour;
        EXPECT_EQ(used_within_tries([&] { return monster_read_scroll(orc); }), row.reads);
        // The effect is checked as an enchantment on the orc, not as a change of its cell.
        EXPECT_EQ(monster_has_enchantment(orc, ench_teleport), row.reads);
        EXPECT_EQ(was_printed("The orc reads a scroll."), row.known);
        EXPECT_EQ(get_kind_id_state(ICLASS_SCROLL, SCR_TELEPORTATION), row.known ? ID_KNOWN : ID_UNKNOWN);
    }
}

TEST_F(monster_item_use, a_confused_monster_reads_nothing) {
    monsters& orc = carrier(MONS_ORC, MSLOT_SCROLL, make_item(ICLASS_SCROLL, SCR_TELEPORTATION));
    // Fleeing would make it read, as the test above shows, so confusion is left as the only reason
    // to refuse.
    orc.behaviour = BEH_FLEE;
    monster_add_enchantment(orc, monster_enchantment(ench_confusion, 1, ench_source_other, 500));
    EXPECT_FALSE(used_within_tries([&] { return monster_read_scroll(orc); }));
}

TEST_F(monster_item_use, wands_without_a_monster_spell_or_charges_are_never_zapped) {
    // The first four wands hold charges, so they are refused for their kind; the wand of flame is
    // refused for being empty.
    const struct { int kind; int charges; } rows[] = {
        {WAND_FIREBALL, 5}, {WAND_DISINTEGRATION, 5}, {WAND_DIGGING, 5}, {WAND_POLYMORPH_OTHER, 5}, {WAND_FLAME, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        clear_level(feat_floor);
        monsters& orc = carrier(MONS_ORC, MSLOT_WAND, make_item(ICLASS_WAND, row.kind, {.plus = row.charges}));
        EXPECT_FALSE(zaps(orc));
        // All 40 refused tries must also leave the charges as they were.
        EXPECT_EQ(current_level.items[orc.inventory[MSLOT_WAND]].plus, row.charges);
    }
}

TEST_F(monster_item_use, hasting_is_zapped_at_the_monster_itself_and_only_once_hasted) {
    monsters& orc = carrier(MONS_ORC, MSLOT_WAND, make_item(ICLASS_WAND, WAND_HASTING, {.plus = 4}));
    ASSERT_TRUE(zaps(orc));
    EXPECT_TRUE(monster_has_enchantment(orc, ench_haste));
    EXPECT_EQ(current_level.items[orc.inventory[MSLOT_WAND]].plus, 3);
    // plus holds the charges left and plus2 the zaps made, so one zap moves them from 4 and 0 to 3
    // and 1.
    EXPECT_EQ(current_level.items[orc.inventory[MSLOT_WAND]].plus2, 1);
    EXPECT_EQ(get_kind_id_state(ICLASS_WAND, WAND_HASTING), ID_KNOWN);
    EXPECT_TRUE(was_printed("The orc zaps a wand."));
    // Three charges remain, so this refusal comes from the haste the orc already has.
    EXPECT_FALSE(zaps(orc));
}

TEST_F(monster_item_use, a_hurt_monster_teleports_itself_but_one_time_in_twenty_aims_at_its_foe) {
    int at_itself = 0;
    int trials = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        clear_level(feat_floor);
        // A seed of its own makes each trial repeatable, while 200 different seeds give the spread
        // that the odds are measured over.
        seed_rng(seed);
        monsters& orc = carrier(MONS_ORC, MSLOT_WAND, make_item(ICLASS_WAND, WAND_TELEPORTATION, {.plus = 4}));
        orc.max_hit_points = 20;
        // Exactly half of 20, which already counts as hurt.
        orc.hit_points = 10;
        // A trial in which all 40 tries were refused says nothing about the aim and is left out of
        // the count; the check after the loop makes sure that enough trials remain.
        if (!zaps(orc))
            continue;
        ++trials;
        at_itself += monster_has_enchantment(orc, ench_teleport) ? 1 : 0;
        // A zap aimed at the player can move them, and the next carrier takes its target from this
        // position, so the player is put back.
        you.grid_pos = coord_def(55, 55);
    }
    ASSERT_GT(trials, 150);
    EXPECT_LT(at_itself, trials);
    // At 19 in 20, about 190 of 200 trials end at the monster itself; the bounds ask for more than
    // 160 but not all. Multiplying before dividing keeps the integer result exact.
    EXPECT_GT(at_itself, trials * 8 / 10);
}

TEST_F(monster_item_use, the_zap_is_heard_only_when_not_seen_and_not_in_silence) {
    // The orc stands in view in all three rows, so only its invisibility hides the zap. The
    // message seen and the sound heard never come together, and silence removes the sound as well.
    const struct { const char* name; bool invisible; bool silenced; bool zap_shown; bool zap_heard; } rows[] = {
        {"seen", false, false, true, false},
        {"invisible", true, false, false, true},
        {"invisible in silence", true, true, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        clear_level(feat_floor);
        messages.history.clear();
        you.duration[DURATION_SILENCE] = row.silenced ? 10 : 0;
        monsters& orc = carrier(MONS_ORC, MSLOT_WAND, make_item(ICLASS_WAND, WAND_HASTING, {.plus = 4}));
        if (row.invisible)
            monster_add_enchantment(orc, monster_enchantment(ench_invisible, 0, ench_source_other, 0));
        ASSERT_TRUE(zaps(orc));
        EXPECT_EQ(was_printed("The orc zaps a wand."), row.zap_shown);
        EXPECT_EQ(was_printed("You hear a zap."), row.zap_heard);
    }
}

TEST_F(monster_item_use, a_jelly_eats_what_its_appetite_allows_and_keeps_its_action) {
    constexpr unsigned seed = 77;
    seed_rng(seed);
    // Finds out beforehand how much the jelly will eat, by making the roll that monster_eat_items
    // is expected to make first from the same seed.
    const int appetite = dice_roll_sum(1, 10);
    monsters& jelly = make(0, MONS_JELLY, in_view);
    jelly.behaviour = BEH_SEEK;
    jelly.hit_points = jelly.max_hit_points = 10;
    item_record arrows = make_item(ICLASS_MISSILE, MI_ARROW);
    // More than the highest roll of 10, so some of the stack always remains to be counted.
    arrows.quantity = 20;
    const int stack = put_on_floor(arrows, jelly.pos());
    // Seeded again only now, because creating the monster and the items may draw random numbers
    // too; anything random placed between this and the call would spoil the prediction.
    seed_rng(seed);
    EXPECT_FALSE(monster_eat_items(jelly));
    // A roll of 7, for instance, leaves 13 arrows.
    EXPECT_EQ(current_level.items[stack].quantity, 20 - appetite);
    EXPECT_GE(jelly.hit_points, 11);
    // From 10 hit points, the meal may add between 1 and 50. The jelly began at its maximum, so
    // the maximum has to rise along with it.
    EXPECT_LE(jelly.hit_points, 60);
    EXPECT_EQ(jelly.max_hit_points, jelly.hit_points);
    EXPECT_TRUE(was_printed("You hear a slurping noise."));
}

TEST_F(monster_item_use, a_jelly_on_700_gold_eats_at_least_500_coins) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        clear_level(feat_floor);
        seed_rng(seed);
        monsters& jelly = make(0, MONS_JELLY, in_view);
        jelly.hit_points = jelly.max_hit_points = 10;
        item_record gold = make_item(ICLASS_GOLD, 0);
        gold.quantity = 700;
        const int pile = put_on_floor(gold, jelly.pos());
        monster_eat_items(jelly);
        // A pile eaten to the last coin gives up its record, whose quantity then means nothing, so
        // it counts as 0.
        const int left = item_record_in_use(current_level.items[pile]) ? current_level.items[pile].quantity : 0;
        EXPECT_LE(left, 200);
    }
}

TEST_F(monster_item_use, the_slurping_is_distant_out_of_view_and_unheard_in_silence) {
    const struct { const char* name; coord_def cell; bool silenced; const char* heard; } rows[] = {
        {"in view", in_view, false, "You hear a slurping noise."},
        {"out of view", out_of_view, false, "You hear a distant slurping noise."},
        {"in silence", in_view, true, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        clear_level(feat_floor);
        // Needed in each row, since the checks below are about the whole history: one single
        // message, or none at all.
        messages.history.clear();
        you.duration[DURATION_SILENCE] = row.silenced ? 10 : 0;
        monsters& jelly = make(0, MONS_JELLY, row.cell);
        jelly.hit_points = jelly.max_hit_points = 10;
        put_on_floor(make_item(ICLASS_FOOD, FOOD_APPLE), jelly.pos());
        monster_eat_items(jelly);
        if (row.heard)
            EXPECT_TRUE(only_message_is(row.heard)) << testing::PrintToString(printed_messages());
        else
            EXPECT_EQ(messages.history.total(), 0);
    }
}

TEST_F(monster_item_use, stones_runes_and_the_orb_are_left_undissolved) {
    const struct { int item_class; int kind; bool eaten; } rows[] = {
        {ICLASS_MISSILE, MI_STONE, false}, {ICLASS_MISSILE, MI_LARGE_ROCK, false}, {ICLASS_MISSILE, MI_DART, true},
        {ICLASS_ORB, 0, false},           {ICLASS_MISC, MISC_RUNE_OF_ZOT, false}, {ICLASS_MISC, MISC_HORN_OF_GERYON, false},
        {ICLASS_MISC, MISC_BOX_OF_BEASTS, true}, {ICLASS_WEAPON, WPN_DAGGER, true},
    };
    for (const auto& row : rows) {
        // Class and kind are joined into one number to label the row, as the kind alone repeats
        // between classes.
        SCOPED_TRACE(row.item_class * 100 + row.kind);
        EXPECT_EQ(monster_may_eat_item(make_item(row.item_class, row.kind)), row.eaten);
    }
}

TEST_F(monster_item_use, an_item_user_picks_up_from_its_cell_and_uses_its_action) {
    // The rest of the test relies on orcs being item users, so a change in the species data stops
    // it here with a clear cause.
    ASSERT_EQ(monster_type_item_use(MONS_ORC), 4);
    monsters& orc = make(0, MONS_ORC, in_view);
    orc.behaviour = BEH_WANDER;
    orc.inventory.init(static_cast<short>(NO_ITEM));
    const int dagger = put_on_floor(make_item(ICLASS_WEAPON, WPN_DAGGER), orc.pos());
    // True means that the action is spent, unlike the jelly's meal, which returns false.
    EXPECT_TRUE(monster_eat_items(orc));
    // The slot holds the same item index that the dagger had on the floor: the record is moved,
    // not copied.
    EXPECT_EQ(orc.inventory[MSLOT_WEAPON], dagger);
}

}  // namespace
