/*
 * Plays single cards and checks what they do to the player, the level and the message history, all
 * of which are globals. How strongly a card acts depends on a level rolled from the player's power
 * and the deck's rarity, so tests pin that level by making the power extreme. Cards with random
 * results are checked by bounds, by sorted values or by repetition, never by one expected outcome.
 * The player stands at (40, 40), and the scans for traps and terrain are centred there.
 */
#include <algorithm>
#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "core/place.h"
#include "deck_fixture.h"
#include "items/card_effects.h"
#include "items/deck_cards.h"
#include "names/skill_names.h"
#include "player/stat_bonus.h"
#include "player/trap_lookup.h"
#include "../support/placed_monster.h"
#include "world/monster_type_ids.h"

namespace {

// Serves both as the value of you.religion and as the index into you.penance.
constexpr int nemelex = 11;
constexpr int deep_water = 62;
constexpr int lava = 61;

class card_effects_test : public deck_fixture {
protected:
    // Power above 700 with a legendary deck: every level roll succeeds.
    static void strongest_cards() {
        you.religion = nemelex;
        you.piety = 255;
        you.skills[SKILL_EVOCATIONS] = 27;
    }
    // Under penance the power is negative: every level roll fails.
    static void weakest_cards() { you.penance[nemelex] = 50; }
};

// One card played at one extreme of power. The strongest flag picks both the player's power and
// the deck rarity, acted is evaluated after the card has been played, and a null message means
// that no further text is expected.
struct effect_row {
    const char* name;
    int card;
    bool strongest;
    std::function<bool()> acted;
    const char* message;
};

TEST_F(card_effects_test, cards_act_at_their_power_level) {
    const effect_row rows[] = {
        {"feast", CARD_FEAST, false, [] { return you.nutrition == 12000; }, nullptr},
        {"famine", CARD_FAMINE, false, [] { return you.nutrition == 500; }, nullptr},
        {"bargain", CARD_BARGAIN, false, [] { return you.duration[DURATION_BARGAIN] >= 2; }, nullptr},
        {"battlelust 0", CARD_BATTLELUST, false, [] { return you.duration[DURATION_SLAYING] == 0; }, nullptr},
        {"battlelust 2", CARD_BATTLELUST, true, [] { return you.duration[DURATION_SLAYING] > 0; },
         "You feel deadly."},
        {"shadow 2", CARD_SHADOW, true, [] { return you.duration[DURATION_STEALTH] > 0; }, "You feel stealthy."},
        {"shadow 0", CARD_SHADOW, false, [] { return you.duration[DURATION_STEALTH] == 0; }, nullptr},
        {"elixir 2", CARD_ELIXIR, true,
         [] { return you.hp == you.hp_max && you.magic_points == you.max_magic_points; }, nullptr},
        {"buggy", CARD_BUGGY, false, [] { return true; }, "You have drawn a buggy card!"},
        {"swap alone", CARD_SWAP, false, [] { return you.grid_pos == coord_def(40, 40); }, "You spin around."},
    };
    for (const effect_row& r : rows) {
        SCOPED_TRACE(r.name);
        // The reset wipes religion, skills and penance left by the previous row, so the power
        // setup below has to come after it.
        you.reset();
        you.grid_pos = coord_def(40, 40);
        you.experience_level = 27;
        // 3 of 30 hit points and no magic leave the elixir row something to restore.
        you.hp = 3;
        you.hp_max = 30;
        you.magic_points = 0;
        you.max_magic_points = 9;
        // Without this, a message printed for an earlier row could satisfy the checks of a later
        // one.
        messages.history.clear();
        if (r.strongest)
            strongest_cards();
        else
            weakest_cards();
        EXPECT_TRUE(card_effect(r.card, r.strongest ? DECK_RARITY_LEGENDARY : DECK_RARITY_PLAIN));
        EXPECT_TRUE(was_printed(std::string("You have drawn ") + card_name(r.card) + "."));
        EXPECT_TRUE(r.acted());
        if (r.message) {
            EXPECT_TRUE(was_printed(r.message));
        }
    }
}

TEST_F(card_effects_test, the_elixir_at_level_one_with_most_hit_points_heals_as_level_zero) {
    // An ornate deck at huge power is always level 1; above half hit points it does not fill them.
    you.hp = 25;
    you.hp_max = 30;
    you.magic_points = 4;
    you.max_magic_points = 9;
    strongest_cards();
    card_effect(CARD_ELIXIR, DECK_RARITY_ORNATE);
    EXPECT_EQ(you.magic_points, 4) << "level 1 would have emptied the magic points";
}

TEST_F(card_effects_test, swap_changes_places_with_a_monster_that_can_stand_there) {
    place_test_monster(0, MONS_GOBLIN, coord_def(43, 40), BEH_SLEEP);
    card_swap();
    EXPECT_EQ(you.grid_pos, coord_def(43, 40));
    EXPECT_EQ(current_level.mons[0].pos(), coord_def(40, 40));
    // A monster's place is recorded twice, in the monster itself and in monster_grid, and a swap
    // must update both. Index 0 is a real monster, which is why the empty cell is compared with
    // NO_MONSTER and not with 0.
    EXPECT_EQ(current_level.monster_grid(coord_def(40, 40)), 0);
    EXPECT_EQ(current_level.monster_grid(coord_def(43, 40)), NO_MONSTER);
}

TEST_F(card_effects_test, swap_never_leaves_a_water_monster_on_dry_land) {
    current_level.feature_grid(coord_def(43, 40)) = static_cast<dungeon_feature_type>(deep_water);
    // The fish cannot stand on the player's floor cell, so the swap is refused and the card ends
    // with the same message as when no monster is around.
    place_test_monster(0, MONS_BIG_FISH, coord_def(43, 40), BEH_SLEEP);
    card_swap();
    EXPECT_EQ(you.grid_pos, coord_def(40, 40));
    EXPECT_EQ(current_level.mons[0].pos(), coord_def(43, 40));
    EXPECT_TRUE(was_printed("You spin around."));
}

TEST_F(card_effects_test, a_swap_into_deep_water_is_the_ordinary_arrival_there) {
    current_level.feature_grid(coord_def(43, 40)) = static_cast<dungeon_feature_type>(deep_water);
    // The bat can stand on the floor the player leaves, so here the swap does go through and the
    // player arrives in the water at (43, 40).
    monsters& bat = place_test_monster(0, MONS_GIANT_BAT, coord_def(43, 40), BEH_SLEEP);
    card_swap();
    EXPECT_EQ(bat.pos(), coord_def(40, 40));
    // A player who cannot swim is washed to the nearest dry cell, as on any fall into water.
    EXPECT_NE(you.grid_pos, coord_def(40, 40));
    EXPECT_NE(current_level.feature_grid(you.grid_pos), deep_water);
}

TEST_F(card_effects_test, a_cancelled_damaging_card_fails_and_disappoints_the_card_god) {
    you.religion = nemelex;
    // The escape key has to be queued before the card is played, because the card reads it while
    // asking for a target.
    keys("\x1b");
    EXPECT_FALSE(card_effect(CARD_HAMMER, DECK_RARITY_PLAIN));
    EXPECT_TRUE(was_printed("Nemelex Xobeh seems disappointed in you."));
}

TEST_F(card_effects_test, the_minefield_lays_traps_within_its_radius_and_floods_the_abyss) {
    weakest_cards();
    card_effect(CARD_MINEFIELD, DECK_RARITY_PLAIN);
    int traps = 0;
    // The scan reaches 8 cells each way, far beyond the expected radius, so that stray traps are
    // caught too.
    for (int dx = -8; dx <= 8; ++dx)
        for (int dy = -8; dy <= 8; ++dy)
            if (find_trap_at(40 + dx, 40 + dy) >= 0) {
                ++traps;
                // The limit is on the squared distance: an offset of (2, 1) gives 5 and is
                // allowed, while (2, 2) gives 8 and is not.
                EXPECT_LE(dx * dx + dy * dy, 5) << dx << "," << dy;
            }
    EXPECT_GT(traps, 0);
    // A negative index means no trap: the player's own cell is spared.
    EXPECT_LT(find_trap_at(40, 40), 0);

    // The first run's traps must be cleared, or they would fail the check below that the Abyss
    // gets terrain and no traps.
    you.level_type = LEVEL_ABYSS;
    for (trap_record& trap : current_level.traps)
        trap.type = TRAP_NONE;
    card_effect(CARD_MINEFIELD, DECK_RARITY_PLAIN);
    int flooded = 0;
    // Offsets up to 2 cover the whole radius, since 3 squared is already more than 5.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const int f = current_level.feature_grid(coord_def(40 + dx, 40 + dy));
            flooded += f == deep_water || f == lava;
            EXPECT_LT(find_trap_at(40 + dx, 40 + dy), 0);
        }
    EXPECT_GT(flooded, 0);
}

TEST_F(card_effects_test, warpwright_needs_an_open_floor_neighbour) {
    card_effect(CARD_WARPWRIGHT, DECK_RARITY_PLAIN);
    int near = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            near += find_trap_at(40 + dx, 40 + dy) >= 0;
    EXPECT_EQ(near, 1);

    // Removes the trap from the first half, so that any trap found at the end must come from the
    // second card.
    for (trap_record& trap : current_level.traps)
        trap.type = TRAP_NONE;
    // Blocks all eight neighbours but leaves the player's own cell as it was.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy)
                current_level.feature_grid(coord_def(40 + dx, 40 + dy)) = static_cast<dungeon_feature_type>(1);
    card_effect(CARD_WARPWRIGHT, DECK_RARITY_PLAIN);
    // Looks through the whole trap table and not just the neighbours, so a trap laid farther away
    // would fail as well.
    for (const trap_record& trap : current_level.traps) {
        EXPECT_EQ(trap.type, TRAP_NONE);
    }
}

TEST_F(card_effects_test, damnation_off_the_normal_levels_does_nothing) {
    for (int type : {LEVEL_LABYRINTH, LEVEL_PANDEMONIUM}) {
        you.level_type = type;
        messages.history.clear();
        card_effect(CARD_DAMNATION, DECK_RARITY_PLAIN);
        EXPECT_TRUE(was_printed("Nothing appears to happen.")) << type;
        // The message alone would not show that the player stayed, so the level type is compared
        // too.
        EXPECT_EQ(you.level_type, type);
    }
}

TEST_F(card_effects_test, focus_and_shuffle_move_stats_without_changing_their_total) {
    you.strength = you.max_strength = 15;
    you.intel = you.max_intel = 10;
    you.dex = you.max_dex = 12;
    // Focus raises the highest stat by one and lowers the lowest by one: 15, 10, 12 becomes 16, 9,
    // 12, and the sum stays 37.
    card_effect(CARD_FOCUS, DECK_RARITY_PLAIN);
    EXPECT_EQ(you.max_strength, 16);
    EXPECT_EQ(you.max_intel, 9);
    EXPECT_EQ(you.max_dex, 12);
    EXPECT_EQ(you.strength + you.intel + you.dex, 37);

    card_effect(CARD_SHUFFLE, DECK_RARITY_PLAIN);
    // Shuffle deals the base values out again at random. Bonuses belong to a particular stat and
    // do not move with the values, so they are subtracted first, and sorting then removes the
    // random order.
    std::array<int, 3> after{you.max_strength - strength_bonus(), you.max_intel - intelligence_bonus(),
                             you.max_dex - dexterity_bonus()};
    std::sort(after.begin(), after.end());
    // The extra parentheses keep the macro from splitting its argument at the commas.
    EXPECT_EQ(after, (std::array<int, 3>{9, 12, 16}));
}

TEST_F(card_effects_test, the_trowel_at_level_zero_raises_an_altar_or_nothing) {
    weakest_cards();
    int altars = 0, nothing = 0;
    // The outcome is random, so the card is played 40 times to let both results turn up.
    for (int i = 0; i < 40; ++i) {
        // An altar from the previous round would otherwise still be there and be counted again.
        current_level.feature_grid(coord_def(40, 40)) = static_cast<dungeon_feature_type>(floor_feature);
        messages.history.clear();
        card_effect(CARD_TROWEL, DECK_RARITY_PLAIN);
        const int f = current_level.feature_grid(coord_def(40, 40));
        // Both ends of this range count as altars.
        if (f >= 180 && f <= 193) {
            ++altars;
            EXPECT_TRUE(was_printed("An altar grows from the floor before you!"));
        } else {
            ++nothing;
            EXPECT_TRUE(was_printed("Nothing appears to happen."));
        }
    }
    EXPECT_GT(altars, 0);
    EXPECT_GT(nothing, 0);
}

}  // namespace
