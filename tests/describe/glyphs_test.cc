/*
 * Checks which symbol and colour stand for items and monsters, and how brand marks are carried
 * into a colour. Items go from class and kind to an index in the feature display table, whose
 * entry gives the symbol and may override the colour. For colours and monsters the tests compare
 * two routes to the same answer, a quick one and a full one, so a change to either must keep them
 * equal. Options, the random generator, the display table and the translation hook are global
 * state that the tests set up before calling.
 */
#include "describe/glyphs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../support/global_reset.h"
#include "../support/placed_monster.h"
#include "core/game_state.h"
#include "core/random.h"
#include "describe/glyph_colours.h"
#include "monsters/monster_enchantments.h"
#include "options/option_values.h"
#include "world/item_record.h"
#include "world/monster_enchantment.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "names/feature_display.h"

namespace {

// One expectation: an item of this class and kind is drawn with the display table entry at this
// index.
struct index_case {
    item_class_type item_class;
    unsigned char kind;
    unsigned index;
};

// Jewellery is the one class listed twice, because its kind matters: 23 gives 264 and 35 gives
// 273.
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
    // Entry 272 is the one gold maps to. The table is global, so the whole entry is copied here
    // and written back at the end.
    const feature_display saved = feature_display_table[272];
    feature_display_table[272].symbol = '$';
    item_record gold;
    gold.item_class = ICLASS_GOLD;
    gold.colour = 6;
    unsigned glyph = 0;
    unsigned short colour = 0;

    // Colour 0 in the table means "not set", so the item's own colour 6 comes through.
    feature_display_table[272].colour = 0;
    get_item_glyph(gold, glyph, colour);
    EXPECT_EQ(glyph, unsigned{'$'});
    EXPECT_EQ(colour, 6);

    // A set table colour wins: 14 is shown although the item still says 6.
    feature_display_table[272].colour = 14;
    get_item_glyph(gold, glyph, colour);
    EXPECT_EQ(colour, 14);
    feature_display_table[272] = saved;
}

TEST(glyphs, stringize_uses_the_low_byte_or_the_hook) {
    // 0x141 keeps only its low byte 0x41, the code of "A".
    EXPECT_EQ(stringize_glyph(0x141), "A");
    // With a hook installed the whole value reaches it, not just the low byte: 0x2592 is 9618. The
    // hook is cleared afterwards so that later tests get the plain path again.
    game_state.glyph_translation_hook = [](unsigned glyph) { return "<" + std::to_string(glyph) + ">"; };
    EXPECT_EQ(stringize_glyph(0x2592), "<9618>");
    game_state.glyph_translation_hook = nullptr;
}

class colour_finishing : public clean_globals {};

// The inline path for plain colours gives what the full path gives, and draws as it does, for
// every low byte with each brand bit alone, none and two together.
TEST_F(colour_finishing, plain_colours_finish_as_the_full_path_finishes_them) {
    // Each option gets a different non-zero value, so a brand resolved through another brand's
    // option would not match by chance.
    current_options.friend_brand = 0x100;
    current_options.heap_brand = 0x200;
    current_options.stab_brand = 0x400;
    current_options.may_stab_brand = 0x800;
    current_options.stair_item_brand = 0x1000;
    current_options.trap_item_brand = 0x2000;
    const unsigned brands[] = {0, BRAND_FRIEND, BRAND_HEAP, BRAND_STAB, BRAND_MAY_STAB, BRAND_STAIR_ITEM,
                               BRAND_TRAP_ITEM, BRAND_FRIEND | BRAND_HEAP};
    for (const unsigned brand : brands)
        for (unsigned low = 0; low < 256; ++low) {
            const unsigned colour = brand | low;
            SCOPED_TRACE(testing::Message() << "colour " << colour);
            // Both paths start from the same seed, so a colour that involves a random choice can
            // still be compared.
            seed_rng(11);
            const unsigned short quick = finalise_colour(colour);
            // The next number after each call shows where the generator stands. Equal numbers mean
            // that the quick path used up as many draws as the full one, which keeps later random
            // results the same.
            const std::uint32_t after_quick = random_int();
            seed_rng(11);
            const unsigned short full = finalise_marked_colour(colour);
            EXPECT_EQ(quick, full);
            EXPECT_EQ(after_quick, random_int());
        }
}

class monster_glyph : public clean_globals {};

// A monster's view colour asks the facts behind the stab, may-stab and heap brands only with
// the brand on, so each brand must still show with its own option and with no other.
TEST_F(monster_glyph, each_brand_shows_with_its_own_option) {
    monsters& sleeper = place_test_monster(0, MONS_GOBLIN, coord_def(40, 40), BEH_SLEEP);
    sleeper.foe = FOE_PLAYER;
    monsters& distracted = place_test_monster(1, MONS_GOBLIN, coord_def(42, 40), BEH_SEEK);
    // This monster is awake but its foe is not FOE_PLAYER, which makes it the may-stab case rather
    // than the stab case.
    distracted.foe = 0;
    monsters& plant = place_test_monster(2, MONS_OKLOB_PLANT, coord_def(44, 40), BEH_SEEK);
    // Puts an item under the plant, the fact that the heap brand reports.
    current_level.item_grid[44][40] = 0;
    // These baselines are taken before the loop sets the brand options, so each case can expect
    // the baseline with just its own brand bit added.
    const unsigned short sleeper_colour = monster_glyph_colour(sleeper);
    const unsigned short distracted_colour = monster_glyph_colour(distracted);
    const unsigned short plant_colour = monster_glyph_colour(plant);
    const struct {
        int stab, may_stab, heap;
        // The bits expected on top of each baseline. The colour carries the BRAND_ flag, not the
        // option's value 5; the option only turns the flag on.
        unsigned sleeper, distracted, plant;
    } cases[] = {
        {5, 0, 0, BRAND_STAB, 0, 0},
        {0, 5, 0, 0, BRAND_MAY_STAB, 0},
        {0, 0, 5, 0, 0, BRAND_HEAP},
        {5, 5, 5, BRAND_STAB, BRAND_MAY_STAB, BRAND_HEAP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stab << c.may_stab << c.heap);
        current_options.stab_brand = c.stab;
        current_options.may_stab_brand = c.may_stab;
        current_options.heap_brand = c.heap;
        EXPECT_EQ(monster_glyph_colour(sleeper), sleeper_colour | c.sleeper);
        EXPECT_EQ(monster_glyph_colour(distracted), distracted_colour | c.distracted);
        EXPECT_EQ(monster_glyph_colour(plant), plant_colour | c.plant);
    }
}

// A monster without enchantments and with every brand off takes a short way to its colour,
// which must give what its facts give: its own or its type's colour, the friend brand of a
// friend or a charmed monster, and the red of a berserk one.
TEST_F(monster_glyph, each_monster_colours_as_its_facts_say) {
    const struct {
        int attitude;
        int enchantment;  // ench_none for none
        // Zero means that the monster has no colour of its own and takes that of its type.
        int own_colour;
        // Turns one brand option on, which closes the short way. The last row thus repeats the
        // plain friend of the second row by the full route.
        bool brands;
    } cases[] = {
        {ATT_HOSTILE, ench_none, 0, false},   {ATT_FRIENDLY, ench_none, 0, false},
        {ATT_HOSTILE, ench_none, 13, false},  {ATT_FRIENDLY, ench_none, 13, false},
        {ATT_HOSTILE, ench_charm, 0, false},  {ATT_HOSTILE, ench_berserk, 0, false},
        {ATT_FRIENDLY, ench_berserk, 13, false}, {ATT_FRIENDLY, ench_none, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attitude << " " << c.enchantment << " " << c.own_colour << " "
                                        << c.brands);
        // A fresh record drops the enchantment left by the previous case, which would otherwise
        // also keep the next monster off the short way.
        current_level.mons[0] = monsters{};
        monsters& m = place_test_monster(0, MONS_GOBLIN, coord_def(40, 40), BEH_SEEK);
        m.attitude = c.attitude;
        m.colour = c.own_colour;
        if (c.enchantment != ench_none)
            monster_add_enchantment(m, monster_enchantment(c.enchantment, 1, ench_source_other, 50));
        current_options.heap_brand = c.brands ? 5 : 0;
        // The facts are worked out from the case, not read from the monster. A hostile goblin with
        // ench_charm and own colour 0 gives the goblin type's colour, friendly true and berserk
        // false.
        monster_colour_facts facts;
        facts.colour = c.own_colour != 0 ? static_cast<unsigned>(c.own_colour) : monster_type_colour(MONS_GOBLIN);
        facts.friendly = c.attitude == ATT_FRIENDLY || c.enchantment == ench_charm;
        facts.berserk = c.enchantment == ench_berserk;
        // The overload taking a monster must gather the same facts that the other overload is
        // handed directly.
        EXPECT_EQ(monster_glyph_colour(m), monster_glyph_colour(facts));
    }
}
