/*
 * Checks glob patterns that hold their text, a case flag and a compiled form made from them. A
 * pattern matches anywhere in the text, and one without text is invalid and matches nothing. The
 * tests follow the compiled form through copying, assignment and moves, where each object must end
 * up with a usable one of its own, and through a compile step that fails.
 */
#include "lua/text_pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(text_pattern, empty_patterns_are_invalid_and_match_nothing) {
    const basic_text_pattern unset;
    EXPECT_FALSE(unset.is_valid());
    EXPECT_TRUE(unset.empty());
    EXPECT_FALSE(unset.matches(std::string("orc")));
    EXPECT_FALSE(unset.matches(""));

    const basic_text_pattern empty_text("");
    EXPECT_FALSE(empty_text.is_valid());
    EXPECT_FALSE(empty_text.matches(std::string()));
}

// The pattern is not tied to the ends of the text, so "an orc corpse" matches, and * may stand for
// nothing, as in "orccorpse". The form with a length gets the full 10 characters here.
TEST(text_pattern, matches_through_every_form) {
    const basic_text_pattern p("orc*corpse");
    EXPECT_TRUE(p.is_valid());
    EXPECT_FALSE(p.empty());
    EXPECT_TRUE(p.matches(std::string("an orc corpse")));
    EXPECT_TRUE(p.matches("orccorpse"));
    EXPECT_TRUE(p.matches("orc corpse", 10));
    EXPECT_FALSE(p.matches("ORC CORPSE"));

    const base_pattern& through_base = p;
    EXPECT_TRUE(through_base.matches("2 orc corpses"));

    const basic_text_pattern folded("orc", true);
    EXPECT_TRUE(folded.matches("ORC"));
}

TEST(text_pattern, copies_compile_for_themselves) {
    auto original = std::make_unique<basic_text_pattern>("a?c", true);
    // Makes the original compile before it is copied, so that the copies are taken from an object
    // that already has a compiled form.
    ASSERT_TRUE(original->matches("xABCx"));
    basic_text_pattern copy(*original);
    basic_text_pattern assigned;
    assigned = *original;
    original.reset();  // the copies own no part of its compiled form
    for (const basic_text_pattern* p : {&copy, &assigned}) {
        EXPECT_TRUE(p->is_valid());
        EXPECT_TRUE(p->matches("xABCx"));
        // The ? needs exactly one character, so "ac" is too short.
        EXPECT_FALSE(p->matches("ac"));
    }
    basic_text_pattern& same = assigned;  // through a reference: self-assignment on purpose
    // An assignment that released its own state before reading the source would lose the pattern
    // here.
    assigned = same;
    EXPECT_TRUE(assigned.matches("abc"));
}

TEST(text_pattern, assigning_a_text_recompiles_and_keeps_case) {
    basic_text_pattern p("orc", true);
    ASSERT_TRUE(p.matches("ORC"));
    // Only the text is replaced. The case flag given to the constructor stays, so "ELF" still
    // matches.
    p = std::string("elf");
    EXPECT_FALSE(p.matches("ORC"));
    EXPECT_TRUE(p.matches("ELF"));

    basic_text_pattern unset;
    ASSERT_FALSE(unset.is_valid());
    unset = std::string("x");
    EXPECT_TRUE(unset.matches("axb"));
}

TEST(text_pattern, moved_patterns_stay_usable_in_containers) {
    std::vector<basic_text_pattern> patterns;
    for (const char* text : {"one", "two", "three", "four", "five"}) {
        patterns.emplace_back(text);
        // Compiles each pattern at once, so that when the vector grows it has to relocate objects
        // with a compiled form.
        ASSERT_TRUE(patterns.back().is_valid());
    }
    EXPECT_TRUE(patterns[2].matches("twenty-three"));
    basic_text_pattern moved(std::move(patterns[0]));
    EXPECT_TRUE(moved.matches("someone"));
}

// A compile step that fails is tried once; the pattern then stays invalid.
int compile_calls = 0;
// Stands in for the compile step and counts its calls; a null result means failure.
void* failing_compile(const char*, bool) {
    ++compile_calls;
    return nullptr;
}
// Reports a failure by itself, and its true result would also break the check that the pattern
// matches nothing.
bool never_called_match(void*, const char*, int) {
    ADD_FAILURE() << "matched with no compiled pattern";
    return true;
}

TEST(text_pattern, failed_compile_is_not_retried) {
    // The counter is a global, so it is cleared for the case that the test is repeated in one
    // process.
    compile_calls = 0;
    const compiled_text_pattern<failing_compile, free_compiled_pattern, never_called_match> p("x");
    EXPECT_FALSE(p.is_valid());
    EXPECT_FALSE(p.matches("x"));
    EXPECT_FALSE(p.is_valid());
    // Three questions were asked and the compile step ran once, so the failure itself is
    // remembered and not just the missing result.
    EXPECT_EQ(compile_calls, 1);
}

}  // namespace
