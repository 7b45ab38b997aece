// A seeded game in which the player evokes by typed keys: with empty hands, a crystal ball of
// energy picked up and wielded, the Staff of Wucad Mu, a rod and a deck drawn to its end.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "../support/quiet_level.h"
#include "items/artefact.h"
#include "items/floor_item_copy.h"
#include "items/item_kinds.h"
#include "names/skill_names.h"
#include "ui/message_state.h"

namespace {

// A seed whose first level starts in the open.
constexpr unsigned open_start_seed = 1;

// Each test gets a new game on the same seed, readied by SetUp before its body runs. The tests set
// the player's fields directly, press 'E' through the session, then compare the printed messages,
// the turn count and the player's state. Those that need an item in hand call pick_up_and_wield,
// whose keys can print messages of their own, so they clear the history again before evoking.
class evoke_game : public testing::Test {
protected:
    game_session game{open_start_seed};

    void SetUp() override {
        clear_monsters_and_traps();
        messages.history.clear();
    }

    // Picks the item up from the player's cell with ',' and wields it with 'w'; its pack letter.
    std::string pick_up_and_wield(const item_record& item) {
        // The checks here are EXPECTs because a function that returns a value cannot use the fatal
        // ASSERT macros; after a failure it goes on.
        EXPECT_TRUE(copy_item_to_grid(item, you.grid_pos.x, you.grid_pos.y, 1, false));
        game.type(",");
        // The first slot of the same class and kind is taken as the item picked up, so a like item
        // already in a lower slot would be found in its place.
        for (int slot = 0; slot < ENDOFPACK; ++slot)
            if (item_record_in_use(you.inventory[slot]) && you.inventory[slot].item_class == item.item_class &&
                you.inventory[slot].kind == item.kind) {
                const std::string letter(1, static_cast<char>(you.inventory[slot].pack_letter));
                game.type("w" + letter);
                EXPECT_EQ(you.equipment[EQ_WEAPON], slot) << game.screen();
                return letter;
            }
        ADD_FAILURE() << "nothing was picked up\n" << game.screen();
        return "";
    }
};

TEST_F(evoke_game, empty_hands_evoke_nothing_and_the_turn_stays) {
    you.equipment[EQ_WEAPON] = -1;
    const int turns = you.num_turns;
    game.type("E");
    EXPECT_TRUE(was_printed("You aren't wielding anything!")) << game.screen();
    EXPECT_EQ(you.num_turns, turns);
}

TEST_F(evoke_game, an_untrained_gaze_into_a_ball_of_energy_costs_a_point_of_intelligence) {
    pick_up_and_wield(make_item(ICLASS_MISC, MISC_CRYSTAL_BALL_OF_ENERGY));
    you.skills[SKILL_EVOCATIONS] = 0;
    const int intelligence = you.intel;
    const int turns = you.num_turns;
    messages.history.clear();
    game.type("E");
    EXPECT_TRUE(printed_in_order({"You gaze into the crystal ball.", "You feel dopey."})) << game.screen();
    EXPECT_EQ(you.intel, intelligence - 1);
    EXPECT_EQ(you.num_turns, turns + 1);
    EXPECT_NE(game.screen().find("You feel dopey."), std::string::npos) << game.screen();
}

TEST_F(evoke_game, the_staff_of_wucad_mu_fills_the_players_mind) {
    item_record staff = make_item(ICLASS_WEAPON, WPN_QUARTERSTAFF);
    staff.special = SPWPN_STAFF_OF_WUCAD_MU;
    pick_up_and_wield(staff);
    you.skills[SKILL_EVOCATIONS] = 27;
    you.magic_points = 0;
    you.max_magic_points = 40;
    messages.history.clear();
    // One press may not bring the effect, so up to ten are made; the check before each press ends
    // the loop at the first success.
    for (int i = 0; i < 10 && !was_printed("Magical energy flows into your mind!"); ++i)
        game.type("E");
    EXPECT_TRUE(was_printed("Magical energy flows into your mind!")) << game.screen();
    EXPECT_GE(you.magic_points, 12);
}

TEST_F(evoke_game, a_rod_of_discovery_maps_the_level_from_its_charge_and_trains_evocations) {
    item_record rod = make_item(ICLASS_STAFF, STAFF_DISCOVERY, {.flags = IFLAG_KIND_KNOWN, .plus = 1000});
    const std::string letter = pick_up_and_wield(rod);
    const int slot = you.equipment[EQ_WEAPON];
    you.skills[SKILL_EVOCATIONS] = 5;
    you.experience_level = 27;
    you.exp_available = 5000;
    const unsigned points = you.skill_points[SKILL_EVOCATIONS];
    const int turns = you.num_turns;
    messages.history.clear();
    game.type("Ed");
    EXPECT_TRUE(was_printed("Evoke which spell from the rod ([a-d] spell [?*] list)? ")) << game.screen();
    EXPECT_FALSE(was_printed("Huh?")) << game.screen();
    // One evocation takes 400 from plus, 1000 to 600; the 50 set further down is below that, so
    // the second try is refused.
    EXPECT_EQ(you.inventory[slot].plus, 600);
    EXPECT_EQ(you.num_turns, turns + 1);
    EXPECT_GT(you.skill_points[SKILL_EVOCATIONS], points);

    // A drained rod refuses and the turn stays.
    you.inventory[slot].plus = 50;
    messages.history.clear();
    game.type("Ed");
    EXPECT_TRUE(was_printed("The rod doesn't have enough magic points.")) << game.screen();
    // Still one more than at the start: that turn was the first evocation's, and the refusal added
    // none.
    EXPECT_EQ(you.num_turns, turns + 1);
}

TEST_F(evoke_game, a_wielded_deck_is_drawn_to_its_end) {
    you.hp = you.hp_max = 30000;
    you.skills[SKILL_EVOCATIONS] = 27;
    pick_up_and_wield(make_item(ICLASS_MISC, MISC_DECK_OF_SUMMONING, {.plus = 4, .colour = 2}));
    messages.history.clear();
    game.type("E");
    EXPECT_TRUE(was_printed("You draw a card...")) << game.screen();
    // With the draw above, at most seven presses are made for a deck whose plus is 4; the loop
    // ends early once the weapon slot is empty, as a further 'E' would only find empty hands.
    for (int i = 0; i < 6 && you.equipment[EQ_WEAPON] >= 0; ++i) {
        game.finish_activities();
        game.type("E");
        // Restored after each draw in the loop, so harm taken along the way does not add up.
        you.hp = 30000;
    }
    EXPECT_TRUE(was_printed("The deck of cards disappears in a puff of smoke.")) << game.screen();
    EXPECT_EQ(you.equipment[EQ_WEAPON], -1);
}

}  // namespace
