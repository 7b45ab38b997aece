#include "describe/glyphs.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "world/item_record.h"
#include "names/feature_display.h"

namespace {

struct index_case {
    item_class_type item_class;
    unsigned char kind;
    unsigned index;
};

const index_case index_cases[] = {
    {ICLASS_WEAPON, 0, 258},  {ICLASS_MISSILE, 0, 266},    {ICLASS_ARMOUR, 0, 259},
    {ICLASS_WAND, 0, 260},    {ICLASS_FOOD, 0, 261},       {ICLASS_SCROLL, 0, 263},
    {ICLASS_JEWELLERY, 23, 264}, {ICLASS_JEWELLERY, 35, 273}, {ICLASS_POTION, 0, 265},
    {ICLASS_BOOK, 0, 267},    {ICLASS_STAFF, 0, 269},      {ICLASS_MISC, 0, 270},
    {ICLASS_CORPSE, 0, 271},  {ICLASS_GOLD, 0, 272},       {ICLASS_ORB, 0, 256},
};

}  // namespace

TEST(glyphs, item_display_index_by_class) {
    for (const auto& c : index_cases) {
        SCOPED_TRACE(testing::Message() << c.item_class << "/" << int{c.kind});
        item_record item;
        item.item_class = c.item_class;
        item.kind = c.kind;
        EXPECT_EQ(item_display_index(item), c.index);
    }
}

TEST(glyphs, display_colour_replaces_the_item_colour_only_when_set) {
    const feature_display saved = feature_display_table[272];
    feature_display_table[272].symbol = '$';
    item_record gold;
    gold.item_class = ICLASS_GOLD;
    gold.colour = 6;
    unsigned glyph = 0;
    unsigned short colour = 0;

    feature_display_table[272].colour = 0;
    get_item_glyph(gold, glyph, colour);
    EXPECT_EQ(glyph, unsigned{'$'});
    EXPECT_EQ(colour, 6);

    feature_display_table[272].colour = 14;
    get_item_glyph(gold, glyph, colour);
    EXPECT_EQ(colour, 14);
    feature_display_table[272] = saved;
}

TEST(glyphs, stringize_uses_the_low_byte_or_the_hook) {
    EXPECT_EQ(stringize_glyph(0x141), "A");
    game_state.glyph_translation_hook = [](unsigned glyph) { return "<" + std::to_string(glyph) + ">"; };
    EXPECT_EQ(stringize_glyph(0x2592), "<9618>");
    game_state.glyph_translation_hook = nullptr;
}
