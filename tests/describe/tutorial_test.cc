/*
 * Drives the tutorial's hints: events, pickups and reminders ask for a hint, and the tests watch
 * the tutorial message channel together with the pending flags, the count of hints left and the
 * shown flag in the global options. A hint that is given loses its pending flag and lowers the
 * count, which starts at 48. The tests play the main loop themselves, calling next_cycle to free
 * the next hint and empty the kept messages.
 */
#include "describe/tutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "describe/tutorial_characters.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "names/god_names.h"
#include "options/option_values.h"
#include "ui/message_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/placed_monster.h"
#include "../support/printed_messages.h"

namespace {

// A started game whose character then takes up a tutorial, with nothing said yet.
class tutorial : public testing::Test {
protected:
    game_session game;

    // Ends with next_cycle so that the first hint of a test finds the cycle free and the channel
    // empty, whatever the start has printed.
    void begin(int kind) {
        start_tutorial(kind);
        next_cycle();
    }
    // What the main loop does to the hint flag at the start of every cycle.
    void next_cycle() {
        // This call can give a hint of its own, as the resting tests show, so the messages are
        // reset after it. Such a hint would vanish from the text but still count as given.
        tutorial_cycle_hints();
        reset_message_state();
    }
    // The kept messages of the tutorial channel, joined by line breaks.
    static std::string tutorial_text() { return channel_text(MSGCH_TUTORIAL); }
    // Covers the messages since the last reset, so after next_cycle an earlier hint no longer
    // counts as said.
    static bool said(const std::string& fragment) { return tutorial_text().find(fragment) != std::string::npos; }
    tutorial_state& state() { return current_options.tutorial; }
};

// Hint 1 takes the count from 48 to 47. Hint 2, asked for in the same cycle, is not queued but
// stays pending, so it must be asked for again. In the next cycle the spent hint 1 stays silent
// and does not take up the cycle, which is why hint 2 can follow at once and bring the count to
// 46.
TEST_F(tutorial, a_hint_comes_once_and_at_most_one_per_cycle) {
    begin(0);
    tutorial_event(1);
    EXPECT_TRUE(said("You have picked up your first potion"));
    EXPECT_FALSE(state().tutorial_hints_pending[1]);
    EXPECT_EQ(state().tutorial_hints_left, 47);
    EXPECT_TRUE(state().tutorial_hint_shown);

    tutorial_event(2);  // the same cycle: it waits
    EXPECT_FALSE(said("first scroll"));
    EXPECT_TRUE(state().tutorial_hints_pending[2]);

    next_cycle();
    tutorial_event(1);  // given already
    EXPECT_EQ(tutorial_text(), "");
    tutorial_event(2);
    EXPECT_TRUE(said("first scroll"));
    EXPECT_EQ(state().tutorial_hints_left, 46);
}

TEST_F(tutorial, numbers_outside_the_table_and_games_without_the_tutorial_say_nothing) {
    begin(1);
    // The hints are numbered 0 to 47, so -1 and 48 are the nearest numbers outside on either side.
    for (const int hint : {-1, 48, 1000})
        tutorial_event(hint);
    EXPECT_EQ(printed_messages().size(), 0u);
    EXPECT_EQ(state().tutorial_hints_left, 48);

    // A default state means no tutorial. One hit point and turn 600 would otherwise call for
    // hints, so the silence of the five calls below comes from the state alone.
    state() = tutorial_state();
    you.hp = 1;
    you.num_turns = 600;
    tutorial_cycle_hints();
    tutorial_rest_reminder();
    tutorial_corpse_reminder(true);
    tutorial_event(1);
    tutorial_first_monster(place_test_monster(first_free_monster_slot(), MONS_GOBLIN, you.grid_pos, 11));
    EXPECT_EQ(tutorial_text(), "");
}

// Asking for hint 32 gives two in one cycle, the general one on enchantments first and then
// poison, so the count falls from 48 to 46.
TEST_F(tutorial, poison_brings_the_enchantment_hint_with_it) {
    begin(2);
    tutorial_event(32);
    const std::string text = tutorial_text();
    const std::size_t enchantments = text.find("Enchantments of all types can befall you temporarily.");
    const std::size_t poison = text.find("Poison will slowly reduce your hp.");
    // Both must be found before their order is compared: npos is the largest size_t, so a missing
    // poison text would pass as coming later.
    ASSERT_NE(enchantments, std::string::npos);
    ASSERT_NE(poison, std::string::npos);
    EXPECT_LT(enchantments, poison);
    EXPECT_EQ(state().tutorial_hints_left, 46);

    // With hint 30 given already, sickness comes alone.
    next_cycle();
    tutorial_event(31);
    EXPECT_TRUE(said("Corpses can be spoiled or inedible"));
    EXPECT_FALSE(said("Enchantments"));
}

// The axe is due two hints, but the weapon hint takes the cycle and hint 11 stays pending. Picking
// up the same axe a cycle later brings it, as the weapon hint is spent by then.
TEST_F(tutorial, a_first_weapon_of_unusual_look_waits_a_cycle_for_its_second_hint) {
    begin(0);
    item_record axe = make_item(ICLASS_WEAPON, WPN_HAND_AXE);
    set_item_cosmetic_bits(axe, 0x10000);
    tutorial_pickup_hint(axe);
    EXPECT_TRUE(said("This is the first weapon"));
    EXPECT_TRUE(said("\nAs you're already trained in Axes") || said("As you're already trained in Axes"));
    EXPECT_TRUE(state().tutorial_hints_pending[11]);

    next_cycle();
    tutorial_pickup_hint(axe);
    EXPECT_TRUE(said("Weapons and armour that have unusual descriptions"));
    EXPECT_FALSE(said("first weapon"));

    // Gold and the Orb have no pickup hint.
    next_cycle();
    tutorial_pickup_hint(make_item(ICLASS_GOLD, 0));
    tutorial_pickup_hint(make_item(ICLASS_ORB, 0));
    EXPECT_EQ(tutorial_text(), "");
}

TEST_F(tutorial, the_first_monster_ignores_the_cycle_and_the_hunter_hears_twice) {
    begin(2);
    // Uses up the cycle beforehand, so that the monster hint appearing after it shows that the
    // limit does not hold for it.
    tutorial_event(24);
    const monsters& goblin = place_test_monster(first_free_monster_slot(), MONS_GOBLIN, you.grid_pos + coord_def(2, 0), 11);
    tutorial_first_monster(goblin);
    EXPECT_TRUE(said("is a monster, usually depicted by a letter."));
    EXPECT_TRUE(said("However, as a hunter you will want to deal with it using your bow."));
    EXPECT_FALSE(state().tutorial_hints_pending[20]);
}

TEST_F(tutorial, the_berserker_hears_of_a_first_monster_once) {
    begin(0);
    tutorial_first_monster(place_test_monster(first_free_monster_slot(), MONS_GOBLIN, you.grid_pos + coord_def(2, 0), 11));
    const std::string text = tutorial_text();
    EXPECT_NE(text.find("is a monster"), std::string::npos);
    EXPECT_EQ(text.find("However"), std::string::npos);
}

TEST_F(tutorial, resting_is_suggested_then_reminded_after_fifty_safe_turns) {
    begin(1);
    // One point below half, in whole numbers: a maximum of 17 gives 8 - 1 = 7.
    you.hp = you.hp_max / 2 - 1;
    you.num_turns = 100;
    tutorial_cycle_hints();
    EXPECT_TRUE(said("If you're low on hitpoints or magic"));
    EXPECT_EQ(state().tutorial_rest_turn, 100u);

    next_cycle();
    // 49 turns after the suggestion at turn 100, one short of fifty, so nothing is said. The call
    // still moves the mark to 149, which makes 199 the turn for the next reminder.
    you.num_turns = 149;
    tutorial_rest_reminder();
    EXPECT_EQ(tutorial_text(), "");
    EXPECT_EQ(state().tutorial_rest_turn, 149u);  // the fifty turns start again
    you.num_turns = 199;
    tutorial_rest_reminder();
    EXPECT_TRUE(said("Remember to rest between fights"));

    // Poisoned below half: the healing hint instead.
    next_cycle();
    // The turn number is still 199: the healing hint needs no further turns to pass.
    you.duration[DURATION_POISONED] = 5;
    tutorial_rest_reminder();
    EXPECT_TRUE(said("Your poisoning could easily kill you"));
}

TEST_F(tutorial, a_safe_player_with_full_points_hears_of_running_and_the_map) {
    begin(0);
    // Full hit points and magic keep the resting hint away, so the turn count decides: silence at
    // 150, a hint at 600.
    you.hp = you.hp_max;
    you.magic_points = you.max_magic_points;
    you.num_turns = 150;
    tutorial_cycle_hints();
    EXPECT_EQ(tutorial_text(), "");
    you.num_turns = 600;
    tutorial_cycle_hints();
    EXPECT_TRUE(said("Walking around takes less keystrokes"));
    // Every call opens a new cycle, so a second one at the same turn can go on to the next hint.
    tutorial_cycle_hints();
    EXPECT_TRUE(said("As you explore a level, orientation can become difficult."));
}

TEST_F(tutorial, a_hungry_player_is_pointed_at_the_corpse) {
    begin(0);
    you.hunger_state = 3;
    // The refused corpse leaves the cycle free, so the edible one right after it can still get its
    // hint.
    tutorial_corpse_reminder(false);  // poisonous: nothing to eat here
    EXPECT_EQ(tutorial_text(), "");
    tutorial_corpse_reminder(true);
    EXPECT_TRUE(said("How lucky! That monster left a corpse"));

    next_cycle();
    // With hunger state 5 the corpse is no longer offered as a meal but as a sacrifice, and the
    // text names the player's god.
    you.hunger_state = 5;
    you.religion = GOD_TROG;
    tutorial_corpse_reminder(true);
    EXPECT_TRUE(said("sacrifice it to Trog by"));
}

// Clearing drops the pending flag without giving the hint, so the count stays at 48, unlike after
// tutorial_event. Number 99 lies outside the table and must change nothing.
TEST_F(tutorial, a_cleared_hint_keeps_the_count) {
    begin(0);
    tutorial_clear_hint(45);
    tutorial_clear_hint(99);
    EXPECT_FALSE(tutorial_hint_pending(45));
    EXPECT_EQ(state().tutorial_hints_left, 48);
    EXPECT_TRUE(tutorial_active());
}

}  // namespace
