/*
 * Checks the text notation for key sequences in both directions, then the literal form that
 * ignores it. Key codes are signed integers, with negative values for special keys. The fixture
 * resets the global maps around each test, and the user function test relies on a slot keeping its
 * name between reading and writing.
 */
#include "ui/macro_key_text.h"

#include <gtest/gtest.h>

#include "ui/keymap.h"

namespace {

class key_text : public testing::Test {
protected:
    void SetUp() override { reset_key_maps(); }
    void TearDown() override { reset_key_maps(); }
};

struct parse_case {
    const char* text;
    keyseq keys;
};

TEST_F(key_text, texts_read_as_the_notation_says) {
    // Braces take decimal, hexadecimal after 'x', or a control letter of either case after '^'.
    // The marker -10 is kept once: in "\{!more}ab\{!m}" the second one disappears.
    const parse_case cases[] = {
        {"abc\\\\d", {'a', 'b', 'c', 92, 'd'}},
        {"\\{x1B}", {27}},
        {"\\{^A}", {1}},
        {"\\{^m}", {13}},
        {"\\{0}", {}},
        {"\\{32}", {' '}},
        {"\\{-1}", {-1}},
        {"\\{!more}ab\\{!m}", {-10, 'a', 'b'}},
        {"\\{!m}x", {-10, 'x'}},
        {"\\a\\\\", {92}},           // an unknown escape is dropped and the escape goes on
        {"ab\\{13", {'a', 'b'}},    // an unterminated brace drops the rest
        {"\\{12abc}", {12}},        // digits up to the first that is not one
        {"\\{abc}", {}},
        {"\xc3", {-61}},             // bytes are signed
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_key_text(c.text), c.keys);
    }
}

TEST_F(key_text, key_codes_write_as_characters_or_escapes) {
    EXPECT_EQ(keyseq_to_text({'a', '\\', '~', 127}), "a\\\\~\x7f");
    // The blank and 128 are escaped, while '~' and 127 above stand as they are.
    EXPECT_EQ(keyseq_to_text({' ', 13, 0, 128, -1, -10}), "\\{32}\\{13}\\{0}\\{128}\\{-1}\\{!more}");
}

TEST_F(key_text, every_key_code_but_zero_round_trips) {
    for (int key = -300; key <= 400; ++key) {
        // Zero is written as "\{0}", which reads back as no key at all.
        if (key == 0)
            continue;
        SCOPED_TRACE(key);
        // The 'q' in the middle shows that an escape ends where it should and does not swallow the
        // next key.
        const keyseq keys = {key, 'q', key};
        if (key == key_macro_no_more)  // a second marker is dropped
            EXPECT_EQ(parse_key_text(keyseq_to_text(keys)), (keyseq{key, 'q'}));
        else
            EXPECT_EQ(parse_key_text(keyseq_to_text(keys)), keys);
    }
}

TEST_F(key_text, user_functions_are_written_and_read_by_name) {
    const keyseq heal = parse_key_text("===heal");
    const int slot = user_function_slot("heal");
    // A function key is the base minus the slot its name was given, so the slot is looked up
    // instead of a fixed code being expected.
    EXPECT_EQ(heal, (keyseq{user_function_key_base - slot}));
    EXPECT_EQ(keyseq_to_text(heal), "===heal");
    // Keys after the function key are not written.
    EXPECT_EQ(keyseq_to_text({user_function_key_base - slot, 'x'}), "===heal");
    // Three equals signs alone are three keys.
    EXPECT_EQ(parse_key_text("==="), (keyseq{'=', '=', '='}));
}

TEST_F(key_text, raw_actions_are_literal_and_only_non_empty_ones_bind) {
    keyseq keys;
    parse_raw_action(nullptr, keys);
    EXPECT_TRUE(keys.empty());
    parse_raw_action("a\\{13}", keys);
    EXPECT_EQ(keys, (keyseq{'a', '\\', '{', '1', '3', '}'}));

    macromap map;
    set_key_binding_raw(map, {'t'}, "");
    // An empty raw action adds no entry, not even one with an empty action.
    EXPECT_TRUE(map.empty());
    set_key_binding_raw(map, {'t'}, "go");
    EXPECT_EQ(map.at({'t'}), (keyseq{'g', 'o'}));
}

}  // namespace
