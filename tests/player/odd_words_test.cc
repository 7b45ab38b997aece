/*
 * Takes random descriptions of writing apart from the back: first the noun, then a possible
 * adjective, and what is left must be a colour. Colours are not listed, so they are checked by
 * what they are not, and the number of adjectives is compared with the expected share.
 */
#include "player/odd_words.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/random.h"

namespace {

const std::set<std::string> writing_adjectives = {"writhing", "bold",    "faint",      "spidery",
                                                  "blocky",   "angular", "shimmering", "glowing"};
const std::set<std::string> writing_nouns = {"writing",   "scrawl",      "sigils", "runes",   "hieroglyphics",
                                             "print-out", "binary code", "glyphs", "symbols", "text"};

// Matches from the end against the whole list because a noun may hold a blank: splitting "binary
// code" at the last blank would leave "binary" in the rest. The length test comes first so that
// the subtractions cannot go below zero. The rest is written only on a match: "faint red runes"
// leaves "faint red".
bool ends_with_noun(const std::string& text, std::string& rest) {
    for (const std::string& noun : writing_nouns)
        if (text.size() > noun.size() + 1 && text.compare(text.size() - noun.size(), noun.size(), noun) == 0
            && text[text.size() - noun.size() - 1] == ' ') {
            rest = text.substr(0, text.size() - noun.size() - 1);
            return true;
        }
    return false;
}

// An adjective only sometimes, then a colour and a noun; without the adjective the colour leads.
TEST(odd_words, writing_is_an_optional_adjective_a_colour_and_a_noun) {
    rng_state_guard guard;
    seed_rng(5);
    // Of 600 texts, 600 * 7 / 15 = 280 should have an adjective, and 230 to 330 is accepted.
    int with_adjective = 0;
    for (int i = 0; i < 600; ++i) {
        const std::string text = odd_writing_word();
        std::string rest;
        ASSERT_TRUE(ends_with_noun(text, rest)) << text;
        const std::size_t blank = rest.find(' ');
        // A blank alone does not prove an adjective; the first word must be on the list, so a
        // colour of two words stays whole.
        if (blank != std::string::npos && writing_adjectives.count(rest.substr(0, blank))) {
            ++with_adjective;
            rest = rest.substr(blank + 1);
        }
        EXPECT_FALSE(rest.empty()) << text;
        EXPECT_EQ(writing_adjectives.count(rest), 0u) << text;
    }
    // 8 chances in 15 of no adjective.
    EXPECT_NEAR(with_adjective, 600 * 7 / 15, 50);
}

}  // namespace
