// A seeded game in which the player evokes by typed keys: with empty hands, a crystal ball of
// energy picked up and wielded, and the Staff of Wucad Mu.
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

class evoke_game : public testing::Test {
protected:
    game_session game{open_start_seed};

    void SetUp() override {
        clear_monsters_and_traps();
        messages.history.clear();
    }

    // Picks the item up from the player's cell with ',' and wields it with 'w'; its pack letter.
    std::string pick_up_and_wield(const item_record& item) {
        EXPECT_TRUE(copy_item_to_grid(item, you.grid_pos.x, you.grid_pos.y, 1, false));
        game.type(",");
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
    for (int i = 0; i < 10 && !was_printed("Magical energy flows into your mind!"); ++i)
        game.type("E");
    EXPECT_TRUE(was_printed("Magical energy flows into your mind!")) << game.screen();
    EXPECT_GE(you.magic_points, 12);
}

}  // namespace
