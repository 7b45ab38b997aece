/*
 * Checks how the texts for a map glyph become weighted choices of features, items and monsters,
 * and how a feature is picked from them. A slash separates alternatives for one slot, and in item
 * texts a comma starts a new slot. The setters return an error text, empty on success.
 */
#include "leveldesign/glyph_spec.h"

#include <gtest/gtest.h>

#include "core/random.h"

namespace {

TEST(glyph_spec, feature_texts_parse_into_choices) {
    glyph_spec spec;
    ASSERT_EQ(spec.set_feat("floor / rock_wall w:5 / x / arrow trap / random trap / general store / weapon shop", false), "");
    const auto& choices = spec.feature.choices;
    // A choice without w: gets weight 10. Alternatives that are a glyph, trap or shop fill their
    // own field; for the glyph, the feature stays at -1.
    ASSERT_EQ(choices.size(), 7u);
    EXPECT_EQ(choices[0], feature_choice(67, 10));
    EXPECT_EQ(choices[1], feature_choice(1, 5));
    EXPECT_EQ(choices[2].glyph, 'x');
    EXPECT_EQ(choices[2].feature, -1);
    EXPECT_EQ(choices[3].trap, 1);
    EXPECT_EQ(choices[4].trap, 255);
    EXPECT_EQ(choices[5].shop, 11);
    EXPECT_EQ(choices[6].shop, 0);
}

TEST(glyph_spec, bad_feature_texts_keep_what_came_before) {
    const struct {
        const char* text;
        const char* error;
        std::size_t kept;
    } cases[] = {
        {"floor / no_such_thing w:3", "no features matching \"no_such_thing w:3\"", 1},
        {"trap", "bad trap name: ''", 0},
        {"enter_shop", "bad shop type: 'enter_shop'", 0},
        {"trap_mechanical", "bad trap name: 'trap_mechanical'", 0},
        {"shop", "bad shop type: ''", 0},
        {"floor / squeaky trap", "bad trap name: 'squeaky'", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        glyph_spec spec;
        // Alternatives are stored as they are parsed, so those before the bad one remain in the
        // slot.
        EXPECT_EQ(spec.set_feat(c.text, false), c.error);
        EXPECT_EQ(spec.feature.choices.size(), c.kept);
    }
}

TEST(glyph_spec, picks_by_weight_and_fixed_slots_keep_their_pick) {
    seed_rng(8);
    glyph_spec spec;
    spec.key_glyph = 'F';
    ASSERT_EQ(spec.set_feat("floor / rock_wall w:5", false), "");
    int floors = 0;
    for (int i = 0; i < 3000; ++i)
        floors += spec.get_feat().feature == 67;
    // Weights 10 and 5 give floor two thirds of the picks, 2000 of 3000.
    EXPECT_NEAR(floors, 2000, 120);

    ASSERT_EQ(spec.set_feat("floor / rock_wall", true), "");
    const feature_choice first = spec.get_feat();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(spec.get_feat(), first);

    glyph_spec empty;
    empty.key_glyph = 'I';
    EXPECT_EQ(empty.get_feat().glyph, 'I');
    // A slot with no choices and no glyph to fall back on yields floor.
    EXPECT_EQ(feature_slot{}.pick(-1), feature_choice(67, 10));
}

TEST(glyph_spec, item_and_monster_texts) {
    glyph_spec spec;
    ASSERT_EQ(spec.set_item("dagger, gold", true), "");
    ASSERT_EQ(spec.item_list().size(), 2);
    EXPECT_TRUE(spec.item_list().slot_list()[1].fix);
    // The new text replaces the old list and parsing stops at the bad name, so gold alone is left.
    EXPECT_EQ(spec.set_item("gold, spoon, dagger", false), "Bad item name: 'spoon'");
    EXPECT_EQ(spec.item_list().size(), 1);

    ASSERT_EQ(spec.set_mons("goblin / giant ant", false), "");
    EXPECT_EQ(spec.monsters().size(), 1);
    // Monster texts are not split at commas, so the whole text is looked up as one name.
    EXPECT_EQ(spec.set_mons("goblin, giant ant", false), "unrecognised monster \"goblin, giant ant\"");
    EXPECT_EQ(spec.error, "");
}

}  // namespace
