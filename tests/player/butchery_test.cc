// Butchering: the refusals, the tools, offerings while praying, and the chunks and hides.
#include "player/butchery.h"

#include <gtest/gtest.h>

#include "core/number_helpers.h"
#include "items/item_kinds.h"
#include "monsters/monster_type_weight.h"
#include "names/god_names.h"
#include "names/species.h"
#include "options/option_values.h"
#include "world/monster_type_ids.h"
#include "../support/item_builder.h"
#include "../support/queued_activities.h"
#include "../support/walking_level.h"

namespace {

class butchery_test : public walking_level {
protected:
    void SetUp() override {
        // The base class has to set up the level before a map can be drawn on it.
        walking_level::SetUp();
        // The player stands in a closed cell of one square, so the items the tests put there are
        // the ones that count.
        draw({"###",
              "#@#",
              "###"});
        // Switching tools automatically is the default in these tests; the one on blunt weapons
        // turns it off.
        current_options.easy_butcher = true;
        messages.history.clear();
    }

    // A corpse keeps its monster type in plus and its freshness in special. The default of 200 is
    // fresh enough to be offered to a god. Returns the index into the level's item table.
    static int put_corpse(int monster_type, int rot = 200) {
        const int index = put_item(here(), ICLASS_CORPSE, 0);
        current_level.items[index].plus = static_cast<short>(monster_type);
        current_level.items[index].special = rot;
        return index;
    }
    static void carry_weapon(int slot, int kind, bool wielded) {
        put_in_pack(slot, make_item(ICLASS_WEAPON, kind, {.flags = IFLAG_FULLY_KNOWN}));
        // Wielding is recorded as the pack slot number in the equipment table, so the item itself
        // is not moved.
        if (wielded)
            you.equipment[EQ_WEAPON] = static_cast<signed char>(slot);
    }
};

TEST_F(butchery_test, the_refusals_use_no_turn) {
    EXPECT_FALSE(butchery());
    EXPECT_EQ(said(), "There isn't anything here!");
    // Food is an item but no corpse, which changes the refusal from "anything here" to "anything
    // to dissect".
    put_item(here(), ICLASS_FOOD, 2);
    // said() is compared whole below, so the message of the previous refusal has to go first.
    messages.history.clear();
    EXPECT_FALSE(butchery());
    EXPECT_EQ(said(), "There isn't anything to dissect here.");
    put_corpse(MONS_GOBLIN);
    // With the option on, the mace would not end the matter, since a blade could be looked for in
    // the pack.
    current_options.easy_butcher = false;
    carry_weapon(0, WPN_MACE, true);
    messages.history.clear();
    EXPECT_FALSE(butchery());
    EXPECT_EQ(said(), "Maybe you should try using a sharper implement.");
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(butchery_test, declining_every_corpse_says_there_is_nothing_else) {
    put_corpse(MONS_GOBLIN);
    put_corpse(MONS_RAT);
    carry_weapon(0, WPN_DAGGER, true);
    // One answer for each of the two corpses.
    type_keys({'n', 'n'});
    EXPECT_FALSE(butchery());
    // The prompts are in the messages as well, so the sentence is searched for and not compared
    // whole.
    EXPECT_NE(said().find("There isn't anything else to dissect here."), std::string::npos) << said();
    EXPECT_TRUE(queued_kinds().empty());
}

TEST_F(butchery_test, a_troll_tears_with_claws_and_a_wielded_blade_hacks) {
    you.species = SPECIES_TROLL;
    put_corpse(MONS_GOBLIN);
    type_keys({'y'});
    EXPECT_TRUE(butchery());
    EXPECT_NE(said().find("You start tearing the corpse apart."), std::string::npos) << said();
    EXPECT_EQ(queued_kinds(), std::vector<int>{ACT_BUTCHER});
    // Butchering takes four turns and starting it has used the first, so three remain.
    EXPECT_EQ(you.activity_queue.front().duration, 3);
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(butchery_test, easy_butcher_switches_to_a_blade_and_back) {
    carry_weapon(0, WPN_MACE, true);
    carry_weapon(1, WPN_DAGGER, false);
    put_corpse(MONS_GOBLIN);
    type_keys({'y'});
    EXPECT_TRUE(butchery());
    EXPECT_NE(said().find("Switching to a butchering implement."), std::string::npos) << said();
    EXPECT_EQ(you.equipment[EQ_WEAPON], 1);
    // The swap back is queued behind the butchering, so the blade stays in hand until the corpse
    // is done.
    EXPECT_EQ(queued_kinds(), (std::vector<int>{ACT_BUTCHER, ACT_WEAPON_SWAP}));
    // Slot 0 is the mace wielded before; the queued swap has to remember it, as the dagger's slot
    // is now the wielded one.
    EXPECT_EQ(you.activity_queue.back().parm1, 0);
    // The tool change took the turn: all four turns are still to come.
    EXPECT_EQ(you.activity_queue.front().duration, 4);
}

TEST_F(butchery_test, a_fresh_corpse_is_an_offering_while_praying_to_trog) {
    you.religion = GOD_TROG;
    you.duration[DURATION_PRAYER] = 5;
    carry_weapon(0, WPN_DAGGER, true);
    put_corpse(MONS_GOBLIN);
    type_keys({'y'});
    EXPECT_TRUE(butchery());
    // The offering takes the corpse at once, which is why no butchering is queued either.
    EXPECT_EQ(items_at(here()), 0);
    EXPECT_TRUE(queued_kinds().empty());
}

TEST_F(butchery_test, the_corpse_becomes_chunks_by_weight) {
    const int index = put_corpse(MONS_TROLL);
    // A reference into the item table: the corpse record itself is turned into the chunks, so
    // index stays valid.
    item_record& corpse = current_level.items[index];
    // Two flags that must be cleared, and one, 0x1, that must survive the change.
    corpse.flags = 0x4000 | 0x8000 | 0x1;
    const int most = monster_type_weight(MONS_TROLL) / 150;
    butcher_corpse(corpse);
    EXPECT_EQ(corpse.item_class, ICLASS_FOOD);
    EXPECT_EQ(corpse.kind, FOOD_CHUNK);
    // The chunks still know which monster they come from.
    EXPECT_EQ(corpse.plus, MONS_TROLL);
    EXPECT_EQ(corpse.flags, 0x1u);
    EXPECT_GE(corpse.quantity, 1);
    // The number of chunks is random, so it is checked against its range: at least one, and at
    // most the weight divided by 150 after large values are flattened. The next line pins that
    // flattening with numbers: 10 comes down to 7.
    EXPECT_LE(corpse.quantity, diminishing_value(most, 4, 4, 12, 12));
    EXPECT_EQ(diminishing_value(10, 4, 4, 12, 12), 7);
    EXPECT_EQ(hide_kind_of(MONS_TROLL), 16);
    EXPECT_EQ(hide_kind_of(MONS_DRAGON), 15);
    EXPECT_EQ(hide_kind_of(MONS_GOBLIN), 30);
}

}  // namespace
