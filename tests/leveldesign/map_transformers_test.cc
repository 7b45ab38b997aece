/*
 * Checks the parsers that turn directive texts into transforms, and the weighted draws those
 * transforms make. Expected errors are compared word for word, and an empty string means success.
 * A map_lines object serves as the list: accepted texts can be read back in their normal form and
 * removed by text, while refused ones must leave the list as it was. A last test feeds random
 * texts to the parsers and passes as long as nothing crashes or throws unexpectedly.
 */
#include "leveldesign/map_transformers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/random.h"
#include "leveldesign/level_range.h"
#include "leveldesign/map_lines.h"

namespace {

using glyphs = std::vector<glyph_weight>;

// The search for a separator starts after the first character, so "= = ab" has '=' as its key, and
// in "x : a=b" the colon wins and the later '=' belongs to the argument.
TEST(map_transformers, declarations_split_at_the_first_separator_after_the_key) {
    const struct {
        const char* text;
        const char* error;
        char key;
        char separator;
        const char* argument;
    } cases[] = {
        {"x = ab", "", 'x', '=', "ab"},
        {"= = ab", "", '=', '=', "ab"},
        {": : a:5", "", ':', ':', "a:5"},
        {"x : a=b", "", 'x', ':', "a=b"},
        {"xy = a", "selector 'xy' must be exactly one character in 'xy = a'", 0, 0, ""},
        {" = a", "selector '' must be exactly one character in ' = a'", 0, 0, ""},
        {"x =  ", "no substitute defined in 'x =  '", 0, 0, ""},
        {"x ab", "malformed declaration - must use = or :", 0, 0, ""},
        {"=", "malformed declaration - must use = or :", 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        declaration parts;
        EXPECT_EQ(split_declaration(c.text, parts), c.error);
        // A refused text has no parts to compare, so the zeros in its row are never looked at.
        if (*c.error)
            continue;
        EXPECT_EQ(parts.key, std::string(1, c.key));
        EXPECT_EQ(parts.separator, c.separator);
        EXPECT_EQ(parts.argument, c.argument);
    }
}

TEST(map_transformers, glyph_lists_read_weights_after_a_colon) {
    // A glyph without a weight gets 10, and so does d, whose weight of 0 is not accepted. The
    // colon after e has no number behind it, so it is read as a glyph of its own.
    EXPECT_EQ(parse_glyph_weights("ab\tc:30 d:0 e:"),
              (glyphs{{'a', 10}, {'b', 10}, {'c', 30}, {'d', 10}, {'e', 10}, {':', 10}}));
    EXPECT_TRUE(parse_glyph_weights("   ").empty());

    std::vector<colour_weight> colours;
    // A weight can follow the name directly or stand as w: or weight: on either side of it, and
    // the case of the name does not matter.
    EXPECT_EQ(parse_colour_weights("Red / blue:5 / none w:20 / weight:3 green", colours), "");
    EXPECT_EQ(colours, (std::vector<colour_weight>{{4, 10}, {1, 5}, {0, 20}, {2, 3}}));
    EXPECT_EQ(parse_colour_weights("red / mauve", colours), "bad colour spec: 'mauve' in 'red / mauve'");
}

TEST(map_transformers, substitutions_describe_themselves_and_are_removed_one_at_a_time) {
    map_lines map;
    EXPECT_EQ(map.add_subst("x = a b:5"), "");
    EXPECT_EQ(map.add_subst("y : c"), "");
    EXPECT_EQ(map.add_subst("x = a b:5"), "");
    // A blank text is accepted but adds nothing, so the list below has three entries.
    EXPECT_EQ(map.add_subst("   "), "");
    EXPECT_EQ(map.add_subst("xx = a"), "selector 'xx' must be exactly one character in 'xx = a'");
    EXPECT_EQ(map.subst_texts(), (std::vector<std::string>{"x = a b:5", "y : c", "x = a b:5"}));

    // Only the first equal entry goes; its duplicate at the end stays.
    map.remove_subst("x = a b:5");
    EXPECT_EQ(map.subst_texts(), (std::vector<std::string>{"y : c", "x = a b:5"}));
    map.remove_subst("y = c");  // not fixed: not equal
    map.remove_subst(" ");
    map.remove_subst("broken");
    EXPECT_EQ(map.subst_texts().size(), 2u);

    EXPECT_EQ(map.add_shuffle("a b"), "");
    map.remove_substs();
    EXPECT_TRUE(map.subst_texts().empty());
    // Blanks inside a shuffle are dropped when it is parsed, and the text given for removal is
    // brought to the same form before comparing.
    EXPECT_EQ(map.shuffle_texts(), (std::vector<std::string>{"ab"}));
    map.remove_shuffle(" ab ");
    EXPECT_TRUE(map.transform_list().empty());
}

TEST(map_transformers, counted_substitutions_fill_in_their_pieces) {
    map_lines map;
    EXPECT_EQ(map.add_nsubst("x = 2=a / b / *=c"), "");
    EXPECT_EQ(map.add_nsubst("x = a / b"), "");
    ASSERT_EQ(map.transform_list().size(), 2u);
    const auto* three = static_cast<const nsubst_spec*>(map.transform_list()[0]);
    ASSERT_EQ(three->pieces.size(), 3u);
    // Counts are filled in by position: a piece without one gets 1, and -1 stands for all cells
    // that remain.
    EXPECT_EQ(three->pieces[0].key, 2);
    EXPECT_EQ(three->pieces[1].key, 1);
    EXPECT_EQ(three->pieces[2].key, -1);
    const auto* two = static_cast<const nsubst_spec*>(map.transform_list()[1]);
    EXPECT_EQ(two->pieces[0].key, 1);
    // The last piece becomes the remainder even without a star.
    EXPECT_EQ(two->pieces[1].key, -1);

    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"x = 0=a / b", "Bad NSUBST spec: x = 0=a / b (Illegal spec: 0=a)"},
        {"x = q=a", "Bad NSUBST spec: x = q=a (Illegal spec: q=a)"},
        {"x = 12=a", "Bad NSUBST spec: x = 12=a (selector '12' must be exactly one character in '12=a')"},
        {"x", "malformed declaration - must use = or :"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(map.add_nsubst(c.text), c.error);
    }
    EXPECT_EQ(map.transform_list().size(), 2u);
}

TEST(map_transformers, other_parsers_check_their_texts) {
    map_lines map;
    const struct {
        // A pointer to a member function lets one table drive the different add methods.
        std::string (map_lines::*add)(const std::string&);
        const char* text;
        const char* error;
    } cases[] = {
        {&map_lines::add_shuffle, "ab,cd", "use / for block shuffle, or multiple SHUFFLE: lines"},
        {&map_lines::add_shuffle, "ab/c", "block shuffle segment length mismatch"},
        {&map_lines::add_shuffle, "ab / cd", ""},
        {&map_lines::add_colour, "c = red / blue:5", ""},
        {&map_lines::add_colour, "", ""},
        {&map_lines::add_colour, "c = rouge", "bad colour spec: 'rouge' in 'rouge'"},
        {&map_lines::add_marker_spec, "m = lua:portal()", ""},
        {&map_lines::add_marker_spec, "m lua", "malformed declaration - must use = or :"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ((map.*c.add)(c.text), c.error);
    }
    EXPECT_EQ(map.shuffle_texts(), (std::vector<std::string>{"ab/cd"}));
    // Three of the four accepted texts are stored; the empty colour text is no error but adds no
    // transform.
    EXPECT_EQ(map.transform_list().size(), 3u);
}

TEST(map_transformers, weighted_draws_follow_the_running_total) {
    seed_rng(7);
    subst_spec spec('x', false, {{'a', 10}, {'b', 30}});
    int b = 0;
    for (int i = 0; i < 4000; ++i)
        b += spec.value() == 'b';
    // b has 30 of the total weight of 40, so about 3000 of the 4000 draws are expected; the limits
    // leave 300 on either side, about eleven standard deviations.
    EXPECT_GT(b, 2700);
    EXPECT_LT(b, 3300);

    subst_spec fixed('x', true, {{'a', 10}, {'b', 10}});
    // The first draw settles a fixed substitution, and later calls repeat it.
    const int first = fixed.value();
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(fixed.value(), first);

    // A fixed draw of no colour is not kept.
    colour_spec colours('c', true, {{0, 10}, {4, 10}});
    bool drew_none = false, drew_red = false;
    for (int i = 0; i < 200 && !(drew_none && drew_red); ++i) {
        const int colour = colours.value();
        drew_none = drew_none || colour == 0;
        drew_red = drew_red || colour == 4;
        // Red is kept once drawn, so further draws could not change the answer.
        if (colour == 4)
            break;
    }
    // Each open draw gives red half the time, so missing it 200 times in a row is practically
    // impossible.
    EXPECT_TRUE(drew_red);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(colours.value(), 4);
}

TEST(map_transformers, random_directive_texts_never_break_the_parsers) {
    // A separate generator with a fixed seed gives the same texts on every run, so a failing round
    // can be repeated.
    std::mt19937 rng(8108);
    const std::string alphabet = "xab:=/ ,*0129\t!-Dw:eightrednone";
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int length = static_cast<int>(rng() % 14);
        for (int i = 0; i < length; ++i)
            text += alphabet[rng() % alphabet.size()];
        map_lines map;
        // The row holds glyphs that the random texts can name, so accepted directives find cells
        // to change.
        map.append_row("xab/:=");
        map.add_subst(text);
        map.add_nsubst(text);
        map.add_colour(text);
        map.add_shuffle(text);
        map.add_marker_spec(text);
        // The removals get the text that was just added, so they can meet a real match as well as
        // an unparsable text.
        map.remove_subst(text);
        map.remove_shuffle(text);
        map.run_transforms();
        try {
            // A range that cannot be parsed is reported by throwing a string, which is expected
            // here; an exception of another type would still fail the test.
            level_range::parse(text).describe();
        } catch (const std::string&) {
        }
    }
}

}  // namespace
