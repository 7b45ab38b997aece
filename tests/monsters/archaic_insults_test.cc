/*
 * Seeds the shared random generator and checks the insult makers by what they return: many lines
 * are drawn and held against the sentence patterns, while a replay from one seed fixes the order
 * in which the words are drawn. One helper checks finished sentences, another the bare three-word
 * form, which must hold no capital. Each test that draws words seeds first, so its tallies and
 * words come out the same on every run.
 */
#include "monsters/archaic_insults.h"

#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "core/random.h"
#include "monsters/archaic_insult_words.h"

namespace {

bool all_lower_case(const std::string& text) {
    for (char c : text)
        if (c >= 'A' && c <= 'Z')
            return false;
    return true;
}

// Every insult is a finished sentence within the length rule.
void expect_finished(const std::string& insult) {
    SCOPED_TRACE(insult);
    // Fatal, because back() on an empty string is undefined. It leaves only this helper, and the
    // calling test goes on.
    ASSERT_FALSE(insult.empty());
    EXPECT_LE(insult.size(), max_insult_length);
    EXPECT_TRUE(insult[0] >= 'A' && insult[0] <= 'Z');
    EXPECT_EQ(insult.back(), '!');
}

TEST(archaic_insults, every_line_follows_one_of_the_patterns) {
    seed_rng(73);
    const std::regex patterns[] = {
        std::regex("[A-Z][a-z ]+, thou [a-z-]+ [a-z-]+ [a-z -]+!"),
        std::regex("Thy [a-z ]+ shall be my [a-z]+!"),
        std::regex("[A-Z][a-z ]+, thou tasty [a-z]+!"),
        std::regex("[A-Z][a-z ]+ (whilst|if|before|lest) [a-z ]+!"),
        std::regex("I (will|shall) (feast upon|devour) thy [a-z ]+!"),
    };
    int seen[5] = {};
    for (int i = 0; i < 2000; ++i) {
        const std::string line = make_insult_line();
        expect_finished(line);
        int matched = -1;
        for (int p = 0; p < 5 && matched < 0; ++p)
            if (std::regex_match(line, patterns[p]))
                matched = p;
        ASSERT_GE(matched, 0) << line;
        ++seen[matched];
    }
    // The long form one time in two, each of the others one in eight.
    EXPECT_GT(seen[0], 850);
    // One in eight of 2000 lines is 250 on average, so 180 leaves room for chance.
    for (int p = 1; p < 5; ++p)
        EXPECT_GT(seen[p], 180) << p;
}

TEST(archaic_insults, short_insults_and_three_word_insults) {
    seed_rng(7);
    for (int i = 0; i < 1000; ++i) {
        const std::string insult = make_short_insult();
        expect_finished(insult);
        EXPECT_NE(insult.find(", thou "), std::string::npos) << insult;
        const std::string three = make_three_word_insult();
        EXPECT_TRUE(all_lower_case(three)) << three;
    }
}

TEST(archaic_insults, a_draw_per_word_in_the_stated_order) {
    seed_rng(11);
    // Three statements, because the operands of one chain of + may be evaluated in any order, and
    // the draws must come in this one.
    const std::string adjective = random_insult_adjective();
    const std::string compound = random_insult_compound_adjective();
    const std::string noun = random_insult_noun();
    seed_rng(11);
    EXPECT_EQ(make_three_word_insult(), adjective + " " + compound + " " + noun);
}

TEST(archaic_insults, capitalising_touches_only_a_lower_case_first_letter) {
    for (const char* text : {"", "run away!", "Run", "'quoted"}) {
        std::string copy = text;
        capitalise_first_letter(copy);
        SCOPED_TRACE(text);
        EXPECT_EQ(copy.size(), std::string(text).size());
        // For the empty text this reads the closing zero, which is outside a to z, so the copy
        // must stay empty. For "run away!" the r, 114, becomes 114 - 97 + 65 = 82, which is R.
        if (text[0] >= 'a' && text[0] <= 'z')
            EXPECT_EQ(copy[0], text[0] - 'a' + 'A');
        else
            EXPECT_EQ(copy, text);
    }
}

}  // namespace
