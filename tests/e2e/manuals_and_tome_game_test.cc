// A seeded game in which the player reads a manual and the Tome of Power with r: the manual
// trains its skill, and the tome, once the player reads on, recites or backfires.
#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/pack_items.h"
#include "names/skill_names.h"
#include "player/hit_points.h"
#include "world/player.h"

namespace {

class manuals_and_tome_game : public testing::Test {
protected:
    game_session game;

    void SetUp() override {
        // Enough to live through a backfiring tome, and experience to learn from the manual.
        set_hit_points(300, true);
        you.exp_available = 5000;
    }
    // The item's pack letter once it is carried.
    std::string carry(const item_record& item) {
        const int slot = find_free_pack_slot(item);
        EXPECT_GE(slot, 0);
        put_in_pack(slot, item);
        return std::string(1, static_cast<char>('a' + slot));
    }
};

TEST_F(manuals_and_tome_game, a_manual_read_with_r_trains_evocations_and_takes_a_turn) {
    const std::string letter = carry(make_item(ICLASS_BOOK, BOOK_MANUAL, {.plus = SKILL_EVOCATIONS}));
    const int turns = you.num_turns;
    game.type("r" + letter + "y");
    EXPECT_TRUE(printed_in_order({"This is a manual of Evocations!", "Read it?", "You read about Evocations."}))
        << game.screen();
    EXPECT_GT(you.skill_points[SKILL_EVOCATIONS], 0u);
    EXPECT_LT(you.exp_available, 5000);
    EXPECT_GT(you.num_turns, turns);
}

TEST_F(manuals_and_tome_game, the_tome_is_read_aloud_with_r_after_a_refusal) {
    const std::string letter = carry(make_item(ICLASS_BOOK, BOOK_DESTRUCTION));
    const int slot = letter[0] - 'a';
    int turns = you.num_turns;
    game.type("r" + letter + "n");
    EXPECT_TRUE(printed_starting_with("The book opens to a page covered in ")) << game.screen();
    EXPECT_FALSE(item_fully_identified(you.inventory[slot]));
    EXPECT_GT(you.num_turns, turns);

    turns = you.num_turns;
    messages.history.clear();
    // Escape gives up on any aim the recited spell asks for.
    game.type("r" + letter + "y\x1b");
    EXPECT_TRUE(was_printed("You find yourself reciting the magical words!")) << game.screen();
    EXPECT_GT(you.num_turns, turns);
    if (item_record_in_use(you.inventory[slot])) {
        EXPECT_TRUE(item_fully_identified(you.inventory[slot]));
    }
}

}  // namespace
