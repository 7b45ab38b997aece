/*
 * Checks how a travel destination is chosen, from the text typed for a depth up to the full
 * prompts. The depth rules are tested on a target alone; the prompt tests need a game session and
 * queue their keys in its host before the call, since the prompt reads them while it runs. Results
 * are judged by the returned target and by the prompts printed.
 */
#include "game/travel_prompts.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "travel/travel_cache.h"
#include "ui/message_state.h"
#include "world/player.h"
#include "world/run_state.h"

namespace {

const level_id d4(BRANCH_DUNGEON, 4, LEVEL_DUNGEON);

// The target starts at depth 4. Empty text keeps it, "0" means the entrance at depth 1,
// "(entrance)" keeps 4 and sets the flag, and text that is no depth gives 0.
TEST(travel_prompts, typed_depths_change_the_default_target) {
    struct row {
        const char* typed;
        int depth;
        bool entrance;
    };
    const row rows[] = {
        {"", 4, false},       {"  7 ", 7, false},        {"0", 1, true},
        {"3 (entrance)", 3, true}, {"(entrance)", 4, true}, {"x", 0, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.typed);
        travel_target target{level_pos(d4)};
        apply_typed_depth(r.typed, target);
        EXPECT_EQ(target.place.id.depth, r.depth);
        EXPECT_EQ(target.entrance_only, r.entrance);
    }
}

class travel_prompt_keys : public testing::Test {
protected:
    game_session game;
    void type(const std::string& keys) { game.host.push_text(keys); }
};

TEST_F(travel_prompt_keys, a_digit_without_its_waypoint_goes_nowhere) {
    type("3");
    const travel_target chosen = prompt_travel_destination(TPF_ALLOW_WAYPOINTS | TPF_ALLOW_UPDOWN);
    EXPECT_FALSE(chosen.has_destination());
    EXPECT_EQ(you.auto_move.mode(), RMODE_NOT_RUNNING);
    EXPECT_TRUE(was_printed("Where to? (? - help) "));
}

TEST_F(travel_prompt_keys, escape_cancels_and_a_branch_letter_asks_for_the_depth) {
    type("\x1b");
    EXPECT_EQ(prompt_travel_branch(TPF_ALLOW_WAYPOINTS), TRAVEL_PROMPT_CANCEL);
    type("d");
    EXPECT_EQ(prompt_travel_branch(TPF_ALLOW_WAYPOINTS), BRANCH_DUNGEON);
    // '>' changes the default to the level below, then Enter takes it.
    messages.history.clear();
    type(">\r");
    const travel_target chosen = prompt_travel_depth(BRANCH_DUNGEON);
    EXPECT_TRUE(printed_in_order({"What level of the Dungeon? (default 1, ? - help) ",
                                  "What level of the Dungeon? (default 2, ? - help) "}))
        << testing::PrintToString(printed_messages());
    EXPECT_EQ(chosen.place.id.depth, 2);
}

TEST_F(travel_prompt_keys, the_last_destination_is_offered_with_enter) {
    // The two globals play separate parts: the text is what the prompt shows, the target is what
    // Enter returns. They must be set to agree.
    last_destination_text = "D:5";
    level_target = travel_target(level_pos(level_id(BRANCH_DUNGEON, 5, LEVEL_DUNGEON)));
    type("\r");
    const travel_target chosen = prompt_travel_destination(TPF_ALLOW_WAYPOINTS | TPF_REMEMBER_TARGET);
    EXPECT_TRUE(was_printed("Where to? (Enter - D:5, ? - help) "));
    EXPECT_EQ(chosen.place.id.depth, 5);
}

}  // namespace
