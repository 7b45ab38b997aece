// A seeded game in which a centaur with a bow shoots at the character from across the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/game_fight.h"
#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/monster_inventory.h"
#include "../support/printed_messages.h"
#include "items/item_kinds.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

// Arms a centaur with a bow and twelve arrows, waits five turns and checks the same shooting three
// ways: by the messages, by the arrows left in the stack and by the character's hit points. The
// draws follow from the seed, so the exact messages and the exact damage can be demanded.
constexpr unsigned open_start_seed = 1;

// Counts messages equal to the whole text; one that merely contains it adds nothing.
int count_of(const std::string& text) {
    int n = 0;
    for (const std::string& line : printed_messages())
        n += line == text ? 1 : 0;
    return n;
}

}  // namespace

TEST(monster_missile_game, a_centaur_shoots_arrows_at_the_character_by_the_seeded_draws) {
    game_session game(open_start_seed);
    you.hp = you.hp_max = 500;
    const coord_def start = free_cell_at(4);
    ASSERT_NE(start, you.grid_pos);
    monsters& centaur = place_awake(MONS_CENTAUR, start);
    centaur.inventory.init(static_cast<short>(NO_ITEM));
    hand_to(centaur, MSLOT_WEAPON, make_item(ICLASS_WEAPON, WPN_BOW));
    item_record quiver = make_item(ICLASS_MISSILE, MI_ARROW);
    quiver.quantity = 12;
    const int arrows = hand_to(centaur, MSLOT_MISSILE, quiver);
    messages.history.clear();
    for (int turn = 0; turn < 5; ++turn)
        game.type("s");
    const int shots = count_of("The centaur shoots an arrow.");
    EXPECT_GT(shots, 0) << game.screen();
    // Each announced shot must have used up one arrow: with the six shots recorded below, 12 - 6
    // leaves 6.
    EXPECT_EQ(current_level.items[arrows].quantity, 12 - shots);
    // The seeded game's own record of its first five turns: six shots, five of them hits.
    const std::string shot = "The centaur shoots an arrow.";
    const std::string hit = "The arrow hits you!";
    const std::string miss = "The arrow misses you.";
    const std::vector<std::string> record = {shot, hit, shot, hit, shot, hit, shot, hit, shot, miss, shot, hit};
    EXPECT_EQ(printed_messages(), record);
    // The five hits take 500 down to 446, a net loss of 54.
    EXPECT_EQ(you.hp, 446);
}
