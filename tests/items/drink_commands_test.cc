/*
 * Drinks potions from the pack and water from the fountain under the player, with scripted answers
 * to the prompts, and checks what was identified, used up and printed and whether the turn went.
 * Fountains are set up by writing a feature into the player's cell, and drinking may rewrite that
 * same cell. Random results are tested by repetition, with bounds wide enough for chance.
 */
#include "items/drink_commands.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/random.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "pack_fixture.h"
#include "world/player.h"

namespace {

constexpr dungeon_feature_type clear_fountain{200};
constexpr dungeon_feature_type dry_clear_fountain{201};
constexpr dungeon_feature_type sparkling_fountain{202};
constexpr dungeon_feature_type dry_sparkling_fountain{203};

class drinking : public pack_fixture {
protected:
    drinking() {
        you.hp = you.hp_max = 20;
        you.experience = 100;
        current_options.show_more_prompts = false;
        messages.history.clear();
    }
    // A reference into the grid, so tests can both set and read the cell. It follows grid_pos at
    // the time of the call.
    dungeon_feature_type& here() { return current_level.feature_grid(you.grid_pos); }
};

}  // namespace

TEST_F(drinking, an_unknown_potion_becomes_known_and_is_used_up) {
    // Two potions, so that one is left to carry the flag of a known kind.
    carry(0, loose_item(ICLASS_POTION, POT_WATER)).quantity = 2;
    keys("a");
    run([] { drink_command(); });
    EXPECT_TRUE(was_printed("This tastes like water."));
    EXPECT_EQ(get_kind_id_state(ICLASS_POTION, POT_WATER), ID_KNOWN);
    EXPECT_EQ(you.inventory[0].quantity, 1);
    EXPECT_TRUE((you.inventory[0].flags & IFLAG_KIND_KNOWN) != 0);
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_EQ(you.nutrition, 6000 + 20 + 40);
}

TEST_F(drinking, refusals_take_no_time) {
    carry(0, loose_item(ICLASS_SCROLL, SCR_PAPER));
    keys("a");
    run([] { drink_command(); });
    EXPECT_TRUE(was_printed("You can't drink that!"));
    keys("\x1b");
    run([] { drink_command(); });
    EXPECT_TRUE(was_printed("Okay, then."));
    // This refusal comes before any prompt, so no key is scripted.
    you.undead_state = 2;
    drink_command();
    EXPECT_TRUE(was_printed("You can't drink."));
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(drinking, the_sparkling_draw_keeps_to_its_kinds_and_favours_water) {
    const std::set<int> allowed = {POT_WATER, POT_DECAY, POT_MUTATION, POT_HEALING, POT_HEAL_WOUNDS, POT_SPEED,
                                   POT_MIGHT, POT_DEGENERATION, POT_LEVITATION, POT_POISON, POT_SLOWING,
                                   POT_PARALYSIS, POT_CONFUSION, POT_INVISIBILITY, POT_MAGIC,
                                   POT_RESTORE_ABILITIES, POT_RESISTANCE, POT_STRONG_POISON, POT_BERSERK_RAGE,
                                   POT_GAIN_STRENGTH, POT_GAIN_INTELLIGENCE, POT_GAIN_DEXTERITY};
    std::map<int, int> seen;
    // Ten times 1021 draws, so a chance of n in 1021 should show up about 10 * n times.
    for (int i = 0; i < 10210; ++i)
        ++seen[sparkling_fountain_potion()];
    for (const auto& [kind, count] : seen)
        EXPECT_TRUE(allowed.count(kind)) << kind;
    // 467 in 1021 is water: about 4670 of these draws.
    EXPECT_GT(seen[POT_WATER], 4300);
    // The standard deviation is about 50 draws, so both bounds lie more than seven of them from
    // 4670.
    EXPECT_LT(seen[POT_WATER], 5050);
    EXPECT_LT(seen[POT_GAIN_STRENGTH], 100);
}

TEST_F(drinking, a_clear_fountain_only_ever_dries_up) {
    int dried = 0;
    for (int i = 0; i < 200; ++i) {
        // Refilled in each round, since a fountain that dried up stays dry in the cell.
        here() = clear_fountain;
        keys("y");
        run([] { EXPECT_TRUE(drink_from_fountain()); });
        EXPECT_TRUE(here() == clear_fountain || here() == dry_clear_fountain);
        dried += here() == dry_clear_fountain;
    }
    EXPECT_GT(dried, 0);
    EXPECT_TRUE(was_printed("You drink the pure, clear water."));
    EXPECT_TRUE(was_printed("The fountain dries up!"));
}

TEST_F(drinking, a_sparkling_fountain_can_lose_its_sparkle_quietly) {
    std::set<int> became;
    for (int i = 0; i < 300; ++i) {
        // A fresh player keeps one round's potion effects out of the next. It also resets the
        // position, which must be set again before here() is used.
        you = player();
        you.hp = you.hp_max = 20;
        you.experience = 100;
        you.grid_pos = coord_def(40, 40);
        here() = sparkling_fountain;
        messages.history.clear();
        keys("y");
        run([] { drink_from_fountain(); });
        became.insert(here());
        if (here() == clear_fountain) {
            EXPECT_FALSE(was_printed("The fountain dries up!"));
        }
    }
    // Needs all three results to turn up in 300 rounds and admits no other: a sparkling fountain
    // must not go straight to a dry clear one.
    EXPECT_EQ(became, (std::set<int>{clear_fountain, sparkling_fountain, dry_sparkling_fountain}));
}

TEST_F(drinking, levitating_keeps_you_from_the_fountain_but_flying_does_not) {
    here() = clear_fountain;
    you.duration[DURATION_LEVITATION] = 20;
    EXPECT_FALSE(drink_from_fountain());
    EXPECT_TRUE(was_printed("You're floating high above the fountain."));
    // Levitation is still running; controlled flight on top of it is what lifts the refusal.
    you.duration[DURATION_CONTROLLED_FLIGHT] = 20;
    keys("y");
    run([] { EXPECT_TRUE(drink_from_fountain()); });
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(drinking, declining_the_fountain_goes_on_to_the_pack) {
    here() = clear_fountain;
    carry(0, loose_item(ICLASS_POTION, POT_WATER));
    // The n declines the fountain, then a picks the potion in slot 0.
    keys("na");
    run([] { drink_command(); });
    EXPECT_EQ(you.inventory[0].quantity, 0);
    EXPECT_TRUE(here() == clear_fountain);
}
