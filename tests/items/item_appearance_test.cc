/*
 * Pins the generator of made-up names, the scroll labels built on it, and the words picked from an
 * appearance number. The generator is compared with a fixed table and then swept over many seeds
 * for its shape. Scroll labels are checked as a seed handed to that same generator, so a fault in
 * the generator can show up in both places. The word functions run from one table through function
 * pointers, with numbers that have no word placed beside valid ones.
 */
#include "items/item_appearance.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "items/item_kinds.h"

namespace {

struct name_case {
    std::uint32_t seed;
    const char* name;
    // Not simply name in capitals: the flag changes the result itself, so seed 0 gives "Plog"
    // without it and "KLAB" with it.
    const char* caps;
};

// Worked out by hand-following the generator's steps in a separate script.
const name_case name_cases[] = {
    {0u, "Plog", "KLAB"},
    {1u, "Klawoe Safa", "KLAWOE SAFASEACIE"},
    {2u, "Siabafon", "SIABAF NULAPLA"},
    {3u, "Aragrobolo", "ARAGRO XYOTWOWKO"},
    {255u, "Croaby", "CROABY SHRYASM"},
    {256u, "Praseavi", "PRASEA THRIZABO"},
    {65536u, "Titaot", "TITAOL ETHA"},
    {305419896u, "Strumuad", "STRUMU THROURU"},
    {3735928559u, "Ozidd", "OZICWONUCU"},
    {4294967295u, "Croygo", "CROYGO RUOQY"},
    {394024u, "Thunnum", "THUNNUMI POMO"},
    {424242u, "Styu", "STYUFFYJEG"},
    {99u, "Habuhukk", "HABUHU LUUKLUA"},
    {1000u, "Zyrrylod", "ZYRRYLO GEDOH"},
    {777777u, "Rizogh", "RIZOZX LOMI"},
};

TEST(random_names, known_seeds_give_known_names) {
    for (const auto& c : name_cases) {
        SCOPED_TRACE(c.seed);
        EXPECT_EQ(make_random_name(c.seed, false), c.name);
        EXPECT_EQ(make_random_name(c.seed, true), c.caps);
    }
}

// A sweep over many seeds: the sanitizers watch the buffer, the checks watch the shape.
TEST(random_names, every_name_is_well_formed) {
    for (std::uint32_t n = 0; n < 20000; ++n) {
        // The multiplier is odd and the product wraps modulo 2^32, so no two values of n share a
        // seed; n = 2 gives 1013904226.
        const std::uint32_t seed = n * 2654435761u;
        for (bool caps : {false, true}) {
            const std::string name = make_random_name(seed, caps);
            SCOPED_TRACE(testing::Message() << seed << (caps ? " caps " : " ") << name);
            // Fatal on purpose: front() and back() below are undefined on an empty string.
            ASSERT_GE(name.size(), 4u);
            EXPECT_NE(name.front(), ' ');
            EXPECT_NE(name.back(), ' ');
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name.front())));
            for (std::size_t k = 1; k < name.size(); ++k) {
                const unsigned char c = static_cast<unsigned char>(name[k]);
                ASSERT_TRUE(c == ' ' || std::isalpha(c));
                // A letter after a space must be a capital. A second space in a row passes,
                // because both branches accept one.
                if (caps || name[k - 1] == ' ')
                    EXPECT_TRUE(c == ' ' || std::isupper(c));
                else
                    EXPECT_TRUE(c == ' ' || std::islower(c));
            }
            EXPECT_EQ(make_random_name(seed, caps), name);
        }
    }
}

item_record scroll(int special, int plus) {
    item_record item;
    item.item_class = ICLASS_SCROLL;
    item.kind = SCR_FEAR;
    item.special = special;
    item.plus = static_cast<short>(plus);
    item.quantity = 1;
    return item;
}

TEST(random_names, scroll_labels_follow_special_and_plus_only) {
    item_record a = scroll(40, 3);
    // 40 + 768 + 393216 = 394024, the seed used further down and in a row of name_cases.
    EXPECT_EQ(scroll_label_seed(a), 40u + 3u * 256u + 6u * 65536u);
    item_record b = a;
    // None of the fields changed here may alter the label, not even the kind.
    b.quantity = 7;
    b.x = -1;
    b.y = -1;
    b.link = 4;
    b.kind = SCR_NOISE;
    EXPECT_EQ(scroll_label(b), scroll_label(a));
    EXPECT_EQ(scroll_label(a), make_random_name(394024u, true));
    EXPECT_NE(scroll_label(scroll(41, 3)), scroll_label(a));
}

struct appearance_case {
    std::string (*words)(int);
    // For misc_appearance this holds the item's kind, not an appearance number.
    int special;
    const char* expected;
};

// A number packs two words. For wands, n / 12 picks the adjective and n % 12 the material: 191 is
// quotient 15, remainder 11, "sharpened plastic", while quotient 16 falls back to "buggily".
// Potions divide by 14, rings and amulets by 13, books by 10. Book words keep a trailing space, so
// the word "book" can follow directly.
const appearance_case appearance_cases[] = {
    {wand_appearance, 0, "iron"},
    {wand_appearance, 12 * 15 + 11, "sharpened plastic"},
    {wand_appearance, 12 * 16, "buggily iron"},
    {wand_appearance, -1, "buggy"},
    {potion_appearance, 14 * 14 + 13, "emulsified white"},
    {potion_appearance, 14 * 15, "bug-filled clear"},
    {potion_appearance, -3, "bogus"},
    {ring_appearance, 0, "wooden"},
    {ring_appearance, 13 * 12 + 12, "knobbly jade"},
    {ring_appearance, 13 * 13 + 1, "silver"},
    {amulet_appearance, 13 * 12 + 11, "lumpy platinum"},
    {amulet_appearance, 13 * 20, "zirconium"},
    {amulet_appearance, -2, "dented buggy"},
    {book_appearance, 10 * 8 + 4, "runed papyrus "},
    {book_appearance, 10 * 9 + 6, ""},
    {book_appearance, 10 * 12 + 7, "buggily buggy "},
    {staff_appearance, 9, "gnarled"},
    {staff_appearance, 10, "buggy"},
    {misc_appearance, MISC_BOTTLED_EFREET, "sealed bronze flask"},
    {misc_appearance, MISC_CRYSTAL_BALL_OF_FIXATION, "crystal ball"},
    {misc_appearance, MISC_DISC_OF_STORMS, "grey disc"},
    {misc_appearance, MISC_DECK_OF_DEFENSE, "deck of cards"},
    {misc_appearance, MISC_RUNE_OF_ZOT, ""},
};

TEST(item_appearances, words_by_number_with_fallbacks) {
    for (const auto& c : appearance_cases) {
        SCOPED_TRACE(testing::Message() << c.special << " " << c.expected);
        EXPECT_EQ(c.words(c.special), c.expected);
    }
}

}  // namespace
