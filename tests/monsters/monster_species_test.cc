/*
 * Checks the table of monster records by type number and by name, and the glyphs and colours shown
 * for each type. The display values come from the records with the options' overrides laid over
 * them, so they change only when they are built again. The last test alters those shared options
 * and ends by clearing them and rebuilding.
 */
#include "monsters/monster_species.h"

#include <gtest/gtest.h>

#include <set>

#include "options/option_values.h"

TEST(monster_species, look_up_by_type) {
    // Type 19 lies inside the table but has no record, so it yields the fallback record; -1 lies
    // outside and yields null.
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
    // A set drops duplicates, so two records with the same type would make its size too small.
    EXPECT_EQ(types.size(), static_cast<std::size_t>(NUM_MONSTER_RECORDS));
    int without = 0;
    for (int type = 0; type < NUM_MONSTERS; ++type)
        without += invalid_monster_type(type);
    EXPECT_EQ(without, 86);  // the 85 and the fallback type itself
}

TEST(monster_species, look_up_by_name) {
    EXPECT_EQ(monster_type_by_name("orc", false), 14);
    EXPECT_EQ(monster_type_by_name("Orc", true), 14);
    EXPECT_EQ(monster_type_by_name("xyz", false), 250);
    EXPECT_EQ(monster_type_by_name("xyz", true), 250);
    EXPECT_EQ(monster_type_by_name("jessica", true), 281);
    // A name has to match as a whole: the beginning of a longer name finds nothing and gives the
    // fallback type 250.
    EXPECT_EQ(monster_type_by_name("orc w", true), 250);
}

TEST(monster_species, display_cache_takes_the_options_overrides) {
    current_options.mon_glyph_overrides.clear();
    // A zero field leaves that part as the record has it: type 14 keeps its 'o' and takes colour
    // 9, while type 29 takes 'W' and keeps colour 2.
    current_options.mon_glyph_overrides.emplace_back(14, 0, 9);
    current_options.mon_glyph_overrides.emplace_back(29, 'W', 0);
    current_options.mon_glyph_overrides.emplace_back(MONS_PROGRAM_BUG, 'Z', 1);
    init_monster_records();
    EXPECT_EQ(monster_type_glyph(14), static_cast<unsigned>('o'));
    EXPECT_EQ(monster_type_colour(14), 9u);
    EXPECT_EQ(monster_type_glyph(29), static_cast<unsigned>('W'));
    EXPECT_EQ(monster_type_colour(29), 2u);
    EXPECT_EQ(monster_type_glyph(0), static_cast<unsigned>('a'));
    EXPECT_EQ(monster_colour_table[80], 32);

    current_options.mon_glyph_overrides.clear();
    init_monster_glyphs();
    // With the override gone the colour returns from 9 to the record's 12.
    EXPECT_EQ(monster_type_colour(14), 12u);
}
