/*
 * Casts selective amnesia with typed answers and checks the return value, the spell count, the
 * magic points and the messages. A spell is taught before each cast that should ask for a letter,
 * since with none known the routine just says so and returns 1. The last test tries seed after
 * seed until a cast goes astray.
 */
#include "magic/selective_amnesia.h"

#include <gtest/gtest.h>

#include "magic/spell_letters.h"
#include "names/god_names.h"
#include "spell_floor_level.h"

namespace {

constexpr int selective_amnesia_spell = 43;
constexpr int magic_dart = 5;

using selective_amnesia = spell_floor_level;

TEST_F(selective_amnesia, escape_costs_nothing_and_a_free_letter_is_refused) {
    EXPECT_EQ(cast_selective_amnesia(false), 1);
    EXPECT_TRUE(was_printed("You don't know any spells."));
    ASSERT_TRUE(add_known_spell(magic_dart));
    type_keys({27});
    EXPECT_EQ(cast_selective_amnesia(false), 0);
    // 1 is no letter and q is a letter without a spell; this refusal returns 1, where escape
    // returned 0.
    type_keys({'1', 'q'});
    EXPECT_EQ(cast_selective_amnesia(false), 1);
    EXPECT_TRUE(was_printed("You don't know that spell."));
    EXPECT_EQ(you.spell_no, 1);
}

TEST_F(selective_amnesia, forgetting_returns_the_spells_energy) {
    ASSERT_TRUE(add_known_spell(selective_amnesia_spell));
    // The high maximum leaves room for the gain, so 2 + 4 = 6 shows in full.
    you.max_magic_points = 20;
    you.magic_points = 2;
    type_keys({'a'});
    EXPECT_EQ(cast_selective_amnesia(true), 1);
    EXPECT_EQ(you.spell_no, 0);
    EXPECT_EQ(you.magic_points, 6);
    EXPECT_TRUE(was_printed("The spell releases its latent energy back to you as it unravels."));
}

TEST_F(selective_amnesia, an_unskilled_caster_may_blur_the_map_instead) {
    bool blunt = false;
    for (unsigned seed = 1; seed <= 20 && !blunt; ++seed) {
        // Resets by hand, so each seed starts again with one known spell.
        SetUp();
        ASSERT_TRUE(add_known_spell(selective_amnesia_spell));
        seed_rng(seed);
        type_keys({'a'});
        cast_selective_amnesia(false);
        blunt = was_printed("Oops! This spell sure is a blunt instrument.");
        if (blunt) {
            EXPECT_EQ(you.spell_no, 1);
        }
    }
    EXPECT_TRUE(blunt);
    SetUp();
    you.religion = GOD_SIF_MUNA;
    ASSERT_TRUE(add_known_spell(selective_amnesia_spell));
    type_keys({'a'});
    cast_selective_amnesia(false);
    EXPECT_EQ(you.spell_no, 0);
}

}  // namespace
