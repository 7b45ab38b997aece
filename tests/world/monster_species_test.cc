/*
 * Checks the way from monster type numbers to records and to what is derived from them: names,
 * glyphs, shapes, predicates, spells and habitats. The number -1 has no record, while other
 * numbers without one read a fallback record. Display glyphs and colours sit in a cache built from
 * the records and the overrides in the options. A test that changes the overrides therefore has to
 * rebuild the cache, and has to undo both before it ends.
 */
#include "world/monster_species.h"

#include <gtest/gtest.h>

#include <set>

#include "core/global_resets.h"
#include "core/random.h"
#include "world/monster.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_habitat_lists.h"
#include "monsters/monster_shape.h"
#include "monsters/monster_spell_sets.h"
#include "monsters/monster_type_predicates.h"
#include "options/option_values.h"

TEST(monster_species, look_up_by_type) {
    // Type 19 has no record of its own, so it reads the fallback and still counts as invalid. For
    // -1 the answer is null instead.
    EXPECT_STREQ(monster_record(19)->name, "program bug");
    EXPECT_EQ(monster_type_species(19), MONS_PROGRAM_BUG);
    EXPECT_EQ(monster_record(-1), nullptr);
    EXPECT_TRUE(invalid_monster_type(250));
    EXPECT_TRUE(invalid_monster_type(19));
    EXPECT_TRUE(invalid_monster_type(439));
    EXPECT_FALSE(invalid_monster_type(299));
    EXPECT_STREQ(monster_record(299)->name, "Maud");
    EXPECT_EQ(monster_record(14)->glyph, 'o');
    EXPECT_EQ(monster_record(54)->species, MONS_ORC);
    EXPECT_EQ(monster_record(329)->attacks[1].type, 8);
    EXPECT_EQ(monster_record(329)->attacks[1].damage, 25);

    // Each described type has one record, and 85 types have none.
    std::set<int> types;
    for (const monster_type_record& r : monster_records)
        types.insert(r.type);
    // Two records of one type would collapse in the set and make it smaller than the table.
    EXPECT_EQ(types.size(), static_cast<std::size_t>(NUM_MONSTER_RECORDS));
    int without = 0;
    for (int type = 0; type < NUM_MONSTERS; ++type)
        without += invalid_monster_type(type);
    EXPECT_EQ(without, 86);  // the 85 and the fallback type itself
}

TEST(monster_species, look_up_by_name) {
    EXPECT_EQ(monster_type_by_name("orc", false), 14);
    // With true the capital in "Orc" is ignored, yet "orc w" gets no match for merely starting
    // with "orc". A failed search gives 250, which invalid_monster_type reports as invalid.
    EXPECT_EQ(monster_type_by_name("Orc", true), 14);
    EXPECT_EQ(monster_type_by_name("xyz", false), 250);
    EXPECT_EQ(monster_type_by_name("xyz", true), 250);
    EXPECT_EQ(monster_type_by_name("jessica", true), 281);
    EXPECT_EQ(monster_type_by_name("orc w", true), 250);
}

TEST(monster_species, display_cache_takes_the_options_overrides) {
    current_options.mon_glyph_overrides.clear();
    // An override holds type, glyph and colour, and a 0 leaves that part as the record has it:
    // type 14 keeps its 'o' and turns colour 9, type 29 becomes 'W' and keeps colour 2.
    current_options.mon_glyph_overrides.emplace_back(14, 0, 9);
    current_options.mon_glyph_overrides.emplace_back(29, 'W', 0);
    current_options.mon_glyph_overrides.emplace_back(MONS_PROGRAM_BUG, 'Z', 1);
    init_monster_records();
    EXPECT_EQ(monster_type_glyph(14), static_cast<unsigned>('o'));
    EXPECT_EQ(monster_type_colour(14), 9u);
    EXPECT_EQ(monster_type_glyph(29), static_cast<unsigned>('W'));
    EXPECT_EQ(monster_type_colour(29), 2u);
    EXPECT_EQ(monster_type_glyph(0), static_cast<unsigned>('a'));
    EXPECT_EQ(monster_type_glyph(MONS_PROGRAM_BUG), static_cast<unsigned>('B'));  // its entry is skipped
    EXPECT_EQ(monster_type_colour(MONS_PROGRAM_BUG), 12u);
    EXPECT_EQ(monster_type_glyph(19), 0u);  // no record of its own
    EXPECT_EQ(monster_colour_table[80], 32);

    current_options.mon_glyph_overrides.clear();
    // Rebuilding without overrides brings colour 12 back and leaves the shared cache clear of this
    // test's changes.
    init_monster_glyphs();
    EXPECT_EQ(monster_type_colour(14), 12u);
}

// Who outranks whom reads the record's glyph, which an override of the display leaves alone.
TEST(monster_species, the_record_glyph_ignores_the_display_overrides) {
    current_options.mon_glyph_overrides.emplace_back(MONS_DRAGON, 'W', 9);
    init_monster_glyphs();
    EXPECT_EQ(monster_type_glyph(MONS_DRAGON), static_cast<unsigned>('W'));
    EXPECT_EQ(monster_type_record_glyph(MONS_DRAGON), static_cast<unsigned>('D'));
    EXPECT_EQ(monster_type_record_glyph(19), static_cast<unsigned>('B'));  // the fallback record's
    EXPECT_EQ(monster_type_record_glyph(-1), 0u);
    // NUM_MONSTERS is one past the last type. Its record lookup gives the fallback, but its record
    // glyph is 0, unlike that of type 19.
    EXPECT_EQ(monster_type_record_glyph(NUM_MONSTERS), 0u);
    reset_all_globals();
}

// The display cache is rebuilt after the options, so an override of the last game is gone.
TEST(monster_species, resetting_every_global_drops_the_glyph_overrides) {
    current_options.mon_glyph_overrides.emplace_back(MONS_DRAGON, 'W', 9);
    init_monster_glyphs();
    // Proves that the override took hold; without it the checks after the reset would show
    // nothing.
    ASSERT_EQ(monster_type_glyph(MONS_DRAGON), static_cast<unsigned>('W'));
    reset_all_globals();
    EXPECT_TRUE(current_options.mon_glyph_overrides.empty());
    EXPECT_EQ(monster_type_glyph(MONS_DRAGON), static_cast<unsigned>('D'));
    EXPECT_EQ(monster_type_colour(MONS_DRAGON), 2u);
}


TEST(monster_species, numbers_from_files_outside_the_table_read_the_fallback) {
    seed_rng(99);
    for (int i = 0; i < 2000; ++i) {
        const int type = static_cast<int>(random_int());
        // monster_record(-1) is null, so this one value would fail the check below. It is tested
        // after the loop.
        if (type == -1)
            continue;
        SCOPED_TRACE(type);
        ASSERT_NE(monster_record(type), nullptr);
        if (type < 0 || type >= NUM_MONSTERS) {
            ASSERT_STREQ(monster_record(type)->name, "program bug");
            ASSERT_EQ(monster_type_glyph(type), 0u);
            ASSERT_EQ(monster_type_species(type), MONS_PROGRAM_BUG);
            ASSERT_EQ(monster_type_shape(type), MON_SHAPE_MISC);
            ASSERT_FALSE(monster_type_is_mimic(type));
        }
    }
    EXPECT_EQ(monster_type_hit_dice_or_zero(-1), 0);
    EXPECT_EQ(monster_type_hit_dice(-1), 0);
    EXPECT_EQ(monster_type_hit_dice(37), 20);
}

TEST(monster_species, accessors_read_the_record) {
    EXPECT_EQ(monster_type_flight_mode(29), 1);
    EXPECT_EQ(monster_type_flight_mode(144), 2);
    EXPECT_EQ(monster_type_flight_mode(14), 0);
    EXPECT_EQ(monster_type_attack_damage(29, 1), 13);
    EXPECT_EQ(monster_type_attack_damage(29, 7), 20);  // outside 0-3 counts as 0
    EXPECT_EQ(monster_type_attack_damage(29, -1), 20);
    EXPECT_EQ(monster_type_exp_modifier(37), 16);
    EXPECT_EQ(monster_type_holiness(5), MH_PLANT);
    EXPECT_EQ(monster_type_genus(5), 41);
    EXPECT_EQ(monster_type_resist_flags(3), 0x40au);
    EXPECT_TRUE(monster_type_is_unique(281));
    EXPECT_FALSE(monster_type_is_unique(14));
    EXPECT_TRUE(monster_type_flag(19, mf_inanimate));  // the fallback record's flags
    // With no record at all, -1 answers false, where type 19 answers from the fallback.
    EXPECT_FALSE(monster_type_flag(-1, mf_inanimate));
}

TEST(monster_species, a_random_shout_varies_between_calls) {
    seed_rng(5);
    std::set<int> kinds;
    // A single call cannot show variation, so 100 calls must stay within 0 to 18 and give at least
    // six different kinds.
    for (int i = 0; i < 100; ++i) {
        const int kind = monster_type_shout(401);  // the lords shout at random
        ASSERT_GE(kind, 0);
        ASSERT_LE(kind, 18);
        kinds.insert(kind);
    }
    EXPECT_GT(kinds.size(), 5u);
    EXPECT_EQ(monster_type_shout(14), 1);
    // Kind 20 lies above the range checked in the loop and comes out at 8, as kind 1 does.
    const std::pair<int, int> loudness[] = {{0, 0}, {3, 12}, {18, 12}, {13, 4}, {15, 6}, {17, 10}, {1, 8}, {20, 8}};
    for (const auto& [kind, loud] : loudness)
        EXPECT_EQ(shout_loudness(kind), loud) << kind;
}

TEST(monster_species, shapes_follow_the_displayed_glyph) {
    // The shape is read from the cached glyph, so a leftover override could change the table
    // below.
    current_options.mon_glyph_overrides.clear();
    init_monster_glyphs();
    const std::pair<int, int> shapes[] = {
        {0, MON_SHAPE_INSECT}, {14, MON_SHAPE_HUMANOID}, {29, MON_SHAPE_QUADRUPED_WINGED},
        {5, MON_SHAPE_FUNGUS}, {312, MON_SHAPE_HUMANOID_TAILED}, {329, MON_SHAPE_HUMANOID_WINGED_TAILED},
        {3, MON_SHAPE_HUMANOID_WINGED}, {106, MON_SHAPE_QUADRUPED}, {434, MON_SHAPE_MISC},
        {432, MON_SHAPE_SNAKE}, {42, MON_SHAPE_INSECT_WINGED}, {400, MON_SHAPE_HUMANOID_TAILED},
    };
    for (const auto& [type, shape] : shapes)
        EXPECT_EQ(monster_type_shape(type), shape) << type;
    EXPECT_STREQ(monster_shape_name(MON_SHAPE_CENTIPEDE), "centipede");
    EXPECT_STREQ(monster_shape_name(22), "buggy shape");

    // Type 14 is a humanoid under its own 'o'; shown as 'f' it becomes a fungus.
    current_options.mon_glyph_overrides.emplace_back(14, 'f', 0);
    init_monster_glyphs();
    EXPECT_EQ(monster_type_shape(14), MON_SHAPE_FUNGUS);
    current_options.mon_glyph_overrides.clear();
    init_monster_glyphs();

    monsters ghost;
    ghost.type = 400;
    ghost_record record;
    // In the table above type 400 alone gives a tailed humanoid. Here the species in the ghost
    // record decides instead, and 11 gives a naga.
    record.values[GVAL_SPECIES] = 11;
    ghost.ghost.set(record);
    EXPECT_EQ(monster_shape(ghost), MON_SHAPE_NAGA);
    monsters zombie;
    zombie.type = 25;
    // The shape comes from the type kept in number and not from type 25: 29 is the winged
    // quadruped of the table above.
    zombie.number = 29;
    EXPECT_EQ(monster_shape(zombie), MON_SHAPE_QUADRUPED_WINGED);
}

TEST(monster_species, predicates_over_types) {
    current_options.mon_glyph_overrides.clear();
    init_monster_records();
    // Types 389 and 393 are mimics and 394 is not, which pins the upper end of the group.
    EXPECT_TRUE(monster_type_is_mimic(389));
    EXPECT_TRUE(monster_type_is_mimic(393));
    EXPECT_FALSE(monster_type_is_mimic(394));
    EXPECT_TRUE(monster_type_is_immobile(361));
    EXPECT_TRUE(monster_type_is_immobile(437));
    EXPECT_FALSE(monster_type_is_immobile(14));
    EXPECT_TRUE(monster_type_made_of_ice(191));
    EXPECT_TRUE(monster_type_is_insubstantial(400));
    EXPECT_TRUE(monster_type_is_two_weapon(330));
    EXPECT_TRUE(monster_type_has_skeleton(0));
    EXPECT_FALSE(monster_type_has_skeleton(389));  // boneless and no corpse
    EXPECT_TRUE(monster_type_is_true_demon(3));
    EXPECT_TRUE(monster_type_is_true_demon(401));
    EXPECT_FALSE(monster_type_is_true_demon(14));
}

TEST(monster_species, spell_sets_fill_the_six_slots) {
    monsters m;
    set_monster_spells(m, 0);
    EXPECT_EQ(m.spells[0], SPELL_MAGIC_DART);
    EXPECT_EQ(m.spells[4], SPELL_BLINK);
    set_monster_spells(m, 119);  // a ghost's set without a ghost record
    // Each call has to overwrite what the one before it left, so the magic dart in slot 0 must be
    // gone.
    EXPECT_EQ(m.spells[0], SPELL_NO_SPELL);
    set_monster_spells(m, 30);
    // A set may have a gap: slot 2 is empty although slot 5 holds a spell.
    EXPECT_EQ(m.spells[2], SPELL_NO_SPELL);
    EXPECT_EQ(m.spells[5], SPELL_HELLFIRE_BURST);
    set_monster_spells(m, 777);
    for (int spell : m.spells)
        EXPECT_EQ(spell, SPELL_NO_SPELL);
    std::set<int> numbers;
    for (const monster_spell_set& row : monster_spell_sets)
        numbers.insert(row.number);
    // The sizes agree only if no set number appears twice in the table.
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(NUM_MONSTER_SPELL_SETS));
    EXPECT_EQ(numbers.count(119), 0u);
}

TEST(monster_species, random_types_suit_the_terrain) {
    // Starts from unfilled lists, so that the picks below have to fill them.
    reset_monster_habitat_lists();
    seed_rng(3);
    // Fifty picks, because an unsuitable type in the list might not turn up in a single one.
    for (int i = 0; i < 50; ++i) {
        const int lava_type = random_monster_by_habitat(61);
        ASSERT_FALSE(invalid_monster_type(lava_type));
        ASSERT_TRUE(monster_type_can_stand_on(lava_type, 61, -1, false)) << lava_type;
    }
    EXPECT_TRUE(monsters_by_habitat.filled);
    EXPECT_EQ(habitat_list_index(62), 2);
    EXPECT_EQ(habitat_list_feature(9), 67);
    // The square lies off the map, so there is no terrain to suit and the fallback type comes
    // back.
    EXPECT_EQ(random_monster_for_square(-3, 500), MONS_PROGRAM_BUG);
    reset_monster_habitat_lists();
}
