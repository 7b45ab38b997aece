// Food and corpses in the pack: timers, chunks and corpses that go, skeletons, and the smell.
#include "game/pack_food_rot.h"

#include "items/item_kinds.h"
#include "world/monster_species.h"
#include "monsters/monster_type_predicates.h"
#include "world/player.h"
#include "names/species.h"
#include "ui/message_channel.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "../support/walking_level.h"

namespace {

constexpr const char* lighter = "Your equipment suddenly weighs less.";

// The first monster type whose corpse can (or cannot) become a skeleton.
int type_with_skeleton(bool wanted) {
    for (int type = 0; type < NUM_MONSTERS; ++type)
        if (monster_type_has_skeleton(type) == wanted)
            return type;
    // No such type exists; callers check for -1 before using the result as a monster type.
    return -1;
}

// Puts rotting things straight into chosen pack slots, so a test controls the timer and the
// monster type.
class pack_food_rot : public walking_level {
protected:
    // The reference points into you.inventory, so checks made through it after rotting see the
    // changed item.
    static item_record& pack(int slot, int item_class, int kind, int timer, int monster_type = MONS_ORC) {
        item_record& item = you.inventory[slot];
        item = make_item(item_class, kind, {0, monster_type, 0, 3});
        item.special = timer;
        return item;
    }
};

// The loss is the elapsed time divided by 20 with the fraction dropped: 219 takes 10, and 19 takes
// nothing. The result is true only when a timer goes from 100 or more to below it, as 105 to 95 or
// 100 to 90, but not 95 to 85.
TEST_F(pack_food_rot, timers_fall_by_a_twentieth_and_report_crossing_a_hundred) {
    const struct { int timer; double elapsed; int after; bool started; } rows[] = {
        {150, 200, 140, false}, {105, 200, 95, true}, {100, 219, 90, true},
        {95, 200, 85, false},   {11, 200, 1, false},  {50, 19, 50, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.timer);
        item_record& chunk = pack(4, ICLASS_FOOD, FOOD_CHUNK, row.timer);
        EXPECT_EQ(rot_pack_food(row.elapsed), row.started);
        EXPECT_EQ(chunk.special, row.after);
        EXPECT_EQ(chunk.quantity, 1);
    }
    // Crossing a hundred is told through the return value alone; the function prints nothing for
    // it.
    EXPECT_EQ(said(), "");
}

// An elapsed 200 takes 10, so the timers of 10 are used up exactly. Chunks go as a whole stack, a
// corpse with bones turns into a skeleton, and one without them vanishes like the chunks.
TEST_F(pack_food_rot, spent_chunks_and_boneless_corpses_vanish_and_bones_stay) {
    const int boneless = type_with_skeleton(false);
    ASSERT_GE(boneless, 0);
    ASSERT_TRUE(monster_type_has_skeleton(MONS_ORC));
    item_record& chunks = pack(0, ICLASS_FOOD, FOOD_CHUNK, 10);
    chunks.quantity = 4;
    item_record& body = pack(1, ICLASS_CORPSE, CORPSE_BODY, 10);
    item_record& jelly = pack(2, ICLASS_CORPSE, CORPSE_BODY, 10, boneless);
    item_record& bones = pack(3, ICLASS_CORPSE, CORPSE_SKELETON, 0);
    // Its timer of 1 would run out at once if other food were treated like chunks.
    item_record& bread = pack(5, ICLASS_FOOD, 0, 1);
    // Cleared here so that the later check shows the rotting itself asked for the redraw.
    you.wield_change = false;

    // Nothing crosses a hundred in this pack, so the result is false even though items disappear.
    EXPECT_FALSE(rot_pack_food(200));
    EXPECT_EQ(chunks.quantity, 0);
    EXPECT_EQ(said(), lighter);
    EXPECT_EQ(last_printed_channel(), MSGCH_ROTTEN_MEAT);
    EXPECT_EQ(body.kind, CORPSE_SKELETON);
    EXPECT_EQ(body.special, 0);
    EXPECT_EQ(body.colour, 7);
    EXPECT_TRUE(you.wield_change);
    EXPECT_EQ(jelly.quantity, 0);
    EXPECT_EQ(bones.kind, CORPSE_SKELETON);
    EXPECT_EQ(bones.quantity, 1);
    EXPECT_EQ(bread.special, 1);  // other food keeps
}

TEST_F(pack_food_rot, a_wielded_stack_that_rots_away_leaves_the_hands_empty) {
    for (const int item_class : {ICLASS_FOOD, ICLASS_CORPSE}) {
        SCOPED_TRACE(item_class);
        // Both branches are converted to int so that the conditional has one type. The corpse is
        // of a boneless type, since one with bones would become a skeleton and stay in the hands.
        pack(7, item_class, item_class == ICLASS_FOOD ? int{FOOD_CHUNK} : int{CORPSE_BODY}, 5, type_with_skeleton(false));
        you.equipment[EQ_WEAPON] = 7;
        rot_pack_food(200);
        EXPECT_EQ(you.inventory[7].quantity, 0);
        EXPECT_EQ(you.equipment[EQ_WEAPON], -1);
    }
}

// The roll is passed in, so each line can be checked without the generator. Rolls of 0 and 4 give
// the plain text even to a Ghoul, and only 5, 6 and 7 split by species into neutral, hungry and
// disgusted wording. A null pointer means that the species is told nothing.
TEST_F(pack_food_rot, the_smell_depends_on_the_species) {
    const struct { int species, roll; const char* text; } rows[] = {
        {SPECIES_HUMAN, 0, "You smell something rotten."},
        {SPECIES_GHOUL, 4, "You smell something rotten."},
        {SPECIES_HILL_ORC, 5, "You smell rotting flesh."},
        {SPECIES_MINOTAUR, 6, "You smell decay."},
        {SPECIES_KOBOLD, 7, "There is something rotten in your inventory."},
        {SPECIES_GHOUL, 5, "The smell of rotting flesh makes you hungry."},
        {SPECIES_GHOUL, 6, "You smell decay. Yum-yum."},
        {SPECIES_GHOUL, 7, "Wow! There is something tasty in your inventory."},
        {SPECIES_HUMAN, 5, "The smell of rotting flesh makes you sick."},
        {SPECIES_HUMAN, 6, "You smell decay. Yuck!"},
        {SPECIES_HUMAN, 7, "Ugh! There is something really disgusting in your inventory."},
        {SPECIES_MUMMY, 0, nullptr},
        {SPECIES_TROLL, 7, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.species << " " << row.roll);
        const char* text = rotting_smell(row.species, row.roll);
        if (row.text == nullptr)
            EXPECT_EQ(text, nullptr);
        else
            EXPECT_STREQ(text, row.text);
    }
    you.species = SPECIES_TROLL;
    rotting_food_smell();
    EXPECT_EQ(said(), "");
    // The roll is now drawn inside, so the exact text is open and only the channel is checked.
    you.species = SPECIES_HUMAN;
    rotting_food_smell();
    EXPECT_EQ(last_printed_channel(), MSGCH_ROTTEN_MEAT);
}

}  // namespace
