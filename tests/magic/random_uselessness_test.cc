/*
 * Calls random_uselessness with a chosen result number and matches the line it prints against a
 * pattern. Results that pick their words at random are given alternatives or loose patterns, and
 * the message history is cleared before a count of lines is checked. Result 1 and the wielded form
 * of result 2 need items in the pack, so they have a test of their own.
 */
#include "magic/random_uselessness.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "../support/plain_player_console.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "options/option_values.h"
#include "names/species.h"
#include "player/odd_words.h"
#include "world/player.h"

namespace {

class uselessness : public plain_player_console {
protected:
    void SetUp() override {
        plain_player_console::SetUp();
        messages.history.clear();
        // A fixed seed makes the randomly chosen words the same from run to run.
        seed_rng(77);
    }
};

// The adjectives are grouped so that the alternation ends there when the pattern is built into a
// longer one. The colour may be several words.
const char* const glow = "(brilliant|pale|mottled|shimmering|bright|dark|shining|faint) [a-z ]+";

TEST_F(uselessness, each_result_has_its_happening) {
    struct row {
        int result;
        std::string pattern;
    };
    // Result 1 is left out because it acts on a scroll. With nothing wielded, result 2 falls back
    // to its plain line.
    const row rows[] = {
        {0, std::string("The dust glows a ") + glow + " colour!"},
        {2, "Nothing appears to happen\\."},
        {3, "You hear the distant roaring of an enraged (frog|pill bug|millipede|eggplant|albino dragon|dragon|"
            "human|slug)!"},
        {4, "You smell .*[.!]"},
        {5, "You experience a momentary feeling of inescapable doom!"},
        {6, "Your (ears itch\\.|brain hurts!|nose twitches suddenly!)"},
        {7, "You hear the tinkle of a tiny bell\\."},
        {8, "You hear .+\\."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.result);
        messages.history.clear();
        random_uselessness(r.result, 0);
        ASSERT_EQ(printed_messages().size(), 1u);
        EXPECT_TRUE(std::regex_match(printed_messages().back(), std::regex(r.pattern))) << printed_messages().back();
    }
}

TEST_F(uselessness, the_scroll_reassembles_and_the_wielded_item_glows) {
    // The second argument of random_uselessness is the pack slot of the scroll, here 4, and the
    // stack there grows from 2 to 3.
    put_in_pack(4, make_item(ICLASS_SCROLL, SCR_RANDOM_USELESSNESS)).quantity = 2;
    random_uselessness(1, 4);
    EXPECT_TRUE(only_message_is("The scroll reassembles itself in your hand!"));
    EXPECT_EQ(you.inventory[4].quantity, 3);

    messages.history.clear();
    put_in_pack(0, make_item(ICLASS_WEAPON, WPN_DAGGER));
    // The equipment entry holds a pack slot number, so 0 points at the dagger put there just
    // above.
    you.equipment[EQ_WEAPON] = 0;
    random_uselessness(2, 4);
    ASSERT_EQ(printed_messages().size(), 1u);
    EXPECT_TRUE(std::regex_match(printed_messages().back(),
                                 std::regex(std::string("Your .*dagger glows ") + glow + " for a moment\\.")))
        << printed_messages().back();
}

TEST_F(uselessness, a_mummy_smells_nothing) {
    you.species = SPECIES_MUMMY;
    // Result 4 prints a smell for others, as the table above has it, but must stay silent here.
    random_uselessness(4, 0);
    EXPECT_TRUE(printed_messages().empty());
}

TEST_F(uselessness, glow_words_are_an_adjective_and_a_colour) {
    // One draw would try a single pair of words, so forty are matched.
    for (int i = 0; i < 40; ++i) {
        const std::string word = odd_glow_word();
        EXPECT_TRUE(std::regex_match(word, std::regex(glow))) << word;
    }
}

}  // namespace
