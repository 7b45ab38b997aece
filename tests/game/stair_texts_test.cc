/*
 * Calls the two functions that print the words of a stair journey, with a feature, a direction and
 * the type of the level left, and compares everything printed. No level is changed; only the
 * player's levitation and flight durations affect the wording besides the arguments.
 */
#include "game/stair_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/view_level.h"
#include "../support/printed_messages.h"
#include "options/option_values.h"
#include "world/player.h"
#include "ui/message_state.h"

namespace {

class stair_texts : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        current_options.show_more_prompts = false;
    }
};

// Clears the history first, so the result holds this journey alone, with the travel text before
// the slam of the hatch. The exact list is returned, so an unexpected extra line fails the
// comparison too.
std::vector<std::string> texts_for(int feature, bool going_up, int old_level_type) {
    messages.history.clear();
    stair_messages(feature, going_up, old_level_type);
    hatch_closes_message(feature, going_up);
    return printed_messages();
}

TEST_F(stair_texts, each_way_of_arriving_has_its_text) {
    using texts = std::vector<std::string>;
    struct row {
        const char* name;
        int feature;
        bool going_up;
        int old_level_type;
        bool levitating;
        texts expected;
    };
    // The level left outranks the stair: feature 82 says "You climb downwards." when the old level
    // type is 0, but nothing when it is 3. Levitation changes the words for a hatch down and not
    // for a hatch up, which pulls the player either way.
    const row rows[] = {
        {"stairs down", 82, false, 0, false, {"You climb downwards."}},
        {"stairs up", 88, true, 0, false, {"You climb upwards."}},
        {"floating down", 83, false, 0, true, {"You float downwards."}},
        {"branch entrance", 115, false, 0, false, {"You climb downwards."}},
        {"portal in", 160, false, 0, false, {"The world spins around you as you enter the gateway."}},
        {"portal out", 161, true, 0, false, {"The world spins around you as you enter the gateway."}},
        {"hatch up", 89, true, 0, false, {"A mysterious force pulls you upwards.", "The hatch slams shut behind you."}},
        {"hatch up floating", 89, true, 0, true,
         {"A mysterious force pulls you upwards.", "The hatch slams shut behind you."}},
        {"hatch down", 85, false, 0, false, {"You slide downwards.", "The hatch slams shut behind you."}},
        {"hatch down floating", 85, false, 0, true, {"You float downwards.", "The hatch slams shut behind you."}},
        {"out of the Abyss", 97, false, 2, false, {}},
        {"out of Pandemonium", 82, false, 3, false, {}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Set in every row, to zero as well, since the duration would otherwise last into the next
        // one.
        you.duration[DURATION_LEVITATION] = r.levitating ? 20 : 0;
        EXPECT_EQ(texts_for(r.feature, r.going_up, r.old_level_type), r.expected);
    }
}

TEST_F(stair_texts, controlled_flight_flies) {
    // Flying takes both durations; levitation alone gives the floating text in the table above.
    you.duration[DURATION_LEVITATION] = 20;
    you.duration[DURATION_CONTROLLED_FLIGHT] = 20;
    EXPECT_EQ(texts_for(84, false, 0), std::vector<std::string>{"You fly downwards."});
    EXPECT_EQ(texts_for(85, false, 0),
              (std::vector<std::string>{"You fly downwards.", "The hatch slams shut behind you."}));
}

}  // namespace
