// A seeded game in which a caster blinks across the room and a read scroll of teleportation
// moves the player a few turns later.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "../support/quiet_level.h"
#include "items/item_kinds.h"
#include "magic/spell_letters.h"
#include "names/skill_names.h"
#include "world/sight.h"

namespace {

// The spell's number, as add_known_spell takes it.
constexpr int blink = 59;
// A seed whose first level starts in the open.
constexpr unsigned open_start_seed = 3;

TEST(translocation_game, a_caster_casts_blink_and_lands_in_view) {
    game_session game{open_start_seed};
    clear_monsters_and_traps();
    you.intel = you.max_intel = 30;
    you.skills[SKILL_SPELLCASTING] = 27;
    you.skills[SKILL_TRANSLOCATIONS] = 27;
    you.magic_points = you.max_magic_points = 20;
    ASSERT_TRUE(add_known_spell(blink));
    const coord_def start = you.grid_pos;
    // Sight is recorded before the cast, while the player still stands at the start. The square
    // reaches 6 cells each way, 13 by 13 or 169 candidates, in step with the greatest distance
    // allowed below.
    std::set<coord_def> in_view;
    for (int x = start.x - 6; x <= start.x + 6; ++x)
        for (int y = start.y - 6; y <= start.y + 6; ++y)
            if (see_grid(x, y))
                in_view.insert(coord_def(x, y));
    // Drops the messages of the start, so the check below sees only what the cast printed.
    messages.history.clear();
    game.type("Za");
    EXPECT_TRUE(was_printed("You blink.")) << game.screen();
    // The lower bound also fails a cast that did nothing, since the distance would then be 0.
    EXPECT_GE(hex_distance(start, you.grid_pos), 3);
    EXPECT_LE(hex_distance(start, you.grid_pos), 6);
    EXPECT_EQ(in_view.count(you.grid_pos), 1u);
    EXPECT_LT(you.magic_points, 20);
}

TEST(translocation_game, a_read_scroll_of_teleportation_moves_the_player_after_its_delay) {
    game_session game{open_start_seed};
    clear_monsters_and_traps();
    // Pack slot 3 answers to the letter d, counting from a as slot 0, hence the keys "rd".
    put_in_pack(3, make_item(ICLASS_SCROLL, SCR_TELEPORTATION));
    const coord_def start = you.grid_pos;
    messages.history.clear();
    game.type("rd");
    EXPECT_TRUE(was_printed("You feel strangely unstable.")) << game.screen();
    EXPECT_EQ(you.grid_pos, start);
    // Read before any waiting, as the expected number of turns: with a delay of 4, the fourth "s"
    // must be the one that moves the player. The loop gives up after 10 turns, so a longer delay
    // fails the checks below.
    const int delay = you.duration[DURATION_TELEPORT];
    ASSERT_GE(delay, 3);
    int turns = 0;
    while (you.grid_pos == start && turns < 10) {
        game.type("s");
        ++turns;
    }
    EXPECT_NE(you.grid_pos, start) << game.screen();
    EXPECT_EQ(turns, delay);
    // Either message is accepted, as the test does not fix where the player lands.
    EXPECT_TRUE(was_printed("Your surroundings suddenly seem different.") ||
                was_printed("Your surroundings seem slightly different."));
}

}  // namespace
