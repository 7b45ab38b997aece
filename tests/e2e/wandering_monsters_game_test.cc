// A whole game left to run on one level: wandering monsters keep arriving, walk into the traps
// round the player, and the level stays whole throughout.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "../support/game_session.h"
#include "../support/game_state_check.h"
#include "../support/printed_messages.h"
#include "core/hex_region.h"
#include "player/trap_effects.h"
#include "ui/message_state.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

constexpr int undiscovered_trap = 78;
constexpr int floor_feature = 67;

// Undiscovered dart traps on the floor two and three cells from the player.
void ring_of_traps() {
    int slot = 0;
    for (const hex_vec& offset : hex_disc(3)) {
        const coord_def cell((hex_pos(you.grid_pos) + offset).cell);
        if (hex_distance(cell, you.grid_pos) < 2 || current_level.feature_grid(cell) != floor_feature)
            continue;
        while (slot < MAX_TRAPS && current_level.traps[slot].type != TRAP_NONE)
            ++slot;
        if (slot == MAX_TRAPS)
            return;
        current_level.traps[slot] = trap_record{static_cast<unsigned char>(cell.x), static_cast<unsigned char>(cell.y),
                                                TRAP_DART};
        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(undiscovered_trap);
    }
}

std::vector<bool> occupied_slots() {
    std::vector<bool> used(MAX_MONSTERS);
    for (int i = 0; i < MAX_MONSTERS; ++i)
        used[i] = current_level.mons[i].type != -1;
    return used;
}

TEST(wandering_monsters_game, monsters_arrive_over_time_and_step_on_traps_while_the_level_stays_whole) {
    game_session game(2);
    you.hp = you.hp_max = 30000;
    ring_of_traps();
    const std::regex dart("A dart (hits|misses) .*!");
    int arrivals = 0;
    bool trap_sprung = false;
    for (int turn = 0; turn < 2000; ++turn) {
        const std::vector<bool> before = occupied_slots();
        messages.history.clear();
        game.type("s");
        const std::vector<bool> after = occupied_slots();
        for (int i = 0; i < MAX_MONSTERS; ++i)
            arrivals += after[i] && !before[i];
        for (const std::string& text : printed_messages())
            trap_sprung = trap_sprung || std::regex_match(text, dart);
        if (turn % 100 == 0) {
            const std::vector<std::string> faults = game_state_faults();
            ASSERT_TRUE(faults.empty()) << "turn " << turn << ": " << faults.front();
        }
        // Kept alive and fed, so the level is what runs out of surprises, not the player.
        you.hp = you.hp_max;
        you.nutrition = 6000;
    }
    EXPECT_GE(arrivals, 2);
    EXPECT_TRUE(trap_sprung);
    EXPECT_TRUE(game_state_faults().empty());
}

}  // namespace
