/*
 * Checks the spell table through its query functions, with expected values written out by hand so
 * that an accidental edit to a record shows up as a failure. The first four tests call
 * init_spell_index before any lookup, because spell numbers and titles are resolved through the
 * index it builds. They then go from the whole table to details: which numbers have a record, how
 * titles map back to numbers, and what selected records carry. The last test turns to the school
 * bits themselves, with their names, skills and bit counting.
 */
#include "magic/spell_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "magic/spell_monster_hints.h"
#include "names/skill_names.h"
#include "world/player.h"

namespace {

TEST(spell_table, the_index_holds_every_record_and_only_those) {
    init_spell_index();
    int rows = 0;
    for (int spell = 0; spell < NUM_SPELL_NUMBERS; ++spell) {
        SCOPED_TRACE(spell);
        const spell_def* def = get_spell_def(spell);
        // Spell numbers are not contiguous: 10, 19 and 95 to 109 have no record, and a lookup
        // there must answer null. A new spell placed on one of these numbers has to be taken out
        // of this condition as well.
        const bool hole = spell == 10 || spell == 19 || (spell >= 95 && spell <= 109);
        EXPECT_EQ(def == nullptr, hole);
        if (def) {
            ++rows;
            EXPECT_EQ(def->id, spell);
            EXPECT_GE(def->level, 1);
            EXPECT_LE(def->level, 9);
        }
    }
    // Counting the records reached through the index catches one that is in the table but was
    // never indexed, which the loop alone would report only as a hole.
    EXPECT_EQ(rows, NUM_SPELL_RECORDS);
    // Numbers outside the range, on either side, must also give null instead of reading beyond the
    // index.
    EXPECT_EQ(get_spell_def(-1), nullptr);
    EXPECT_EQ(get_spell_def(223), nullptr);
    EXPECT_EQ(spell_title(10), nullptr);
    EXPECT_EQ(spell_title(SPELL_NONE), nullptr);
    EXPECT_STREQ(spell_title(0), "Identify");
}

TEST(spell_table, every_title_finds_its_spell_and_shared_titles_find_the_first) {
    init_spell_index();
    for (int spell = 0; spell < NUM_SPELL_NUMBERS; ++spell) {
        const char* title = spell_title(spell);
        if (!title)
            continue;
        SCOPED_TRACE(title);
        // Two titles are shared: 92 has the title of 50, and 138 that of 40. The search answers
        // with the lower number, so the title of 92 leads back to 50 and never to 92 itself.
        const int expected = spell == 92 ? 50 : spell == 138 ? 40 : spell;
        EXPECT_EQ(spell_by_title(title, false), expected);
    }
    struct row {
        const char* text;
        bool partial;
        int spell;
    };
    // The flag allows a match on part of a title: "bolt" finds 217 with it and nothing without it.
    // Letter case is ignored in both modes.
    const row rows[] = {
        {"Magic Dart", false, 5}, {"mAgIc dArT", false, 5}, {"Abjuration", false, 50},
        {"Cure Poison", false, 40}, {"bolt", true, 217},     {"bolt", false, SPELL_NONE},
        {"", true, SPELL_NONE},    {"no such spell", true, SPELL_NONE}, {"magic dart", true, 5},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(spell_by_title(r.text, r.partial), r.spell);
    }
}

TEST(spell_table, the_hammer_brand_has_a_title_of_its_own) {
    init_spell_index();
    // This must stop the test on null, since strstr on the next line cannot take a null title.
    ASSERT_NE(spell_title(197), nullptr);
    EXPECT_EQ(std::strstr(spell_title(197), "Maxwell"), nullptr);
    EXPECT_EQ(spell_schools(197), SCHOOL_TRANSMIGRATION | SCHOOL_EARTH);
    EXPECT_EQ(spell_level(197), 2);
}

TEST(spell_table, records_carry_their_schools_flags_caps_and_hints) {
    init_spell_index();
    struct row {
        int spell;
        unsigned schools;
        unsigned flags;
        int level, cap;
        const char* prompt;
        bool foe, not_self_utility;
    };
    // Schools and flags are bit sets compared as a whole, so an extra bit fails as surely as a
    // missing one. Spell 18, for instance, must be conjuration, fire and earth and nothing else,
    // while 12 and 216 belong to no school at all. A cap of 0 appears on rows such as 59 and 0.
    const row rows[] = {
        {5, SCHOOL_CONJURATION, SPELL_FLAG_AIMED, 1, 25, nullptr, true, true},
        {18, SCHOOL_CONJURATION | SCHOOL_FIRE | SCHOOL_EARTH, SPELL_FLAG_AIMED, 5, 200, nullptr, true, true},
        {12, 0, SPELL_FLAG_AIMED, 1, 25, nullptr, true, true},
        {216, 0, 0, 1, 0, nullptr, false, true},
        {45, SCHOOL_HOLY, SPELL_FLAG_TARGET | SPELL_FLAG_NOT_SELF, 4, 200, "Smite whom?", false, true},
        {65, SCHOOL_HOLY, SPELL_FLAG_AIMED | SPELL_FLAG_HELPFUL | SPELL_FLAG_NOT_SELF, 3, 100, nullptr, true, true},
        {56, SCHOOL_CONJURATION | SCHOOL_POISON | SCHOOL_AIR, SPELL_FLAG_GRID, 6, 200,
         "Where do you want to put it?", true, true},
        {62, SCHOOL_SUMMONING, SPELL_FLAG_DEMONIC, 8, 200, nullptr, false, true},
        {58, SCHOOL_DIVINATION, SPELL_FLAG_MAPPING, 2, 50, nullptr, false, true},
        {127, SCHOOL_EARTH, SPELL_FLAG_DIRECTION | SPELL_FLAG_NOT_SELF, 1, 25, nullptr, false, true},
        {59, SCHOOL_TRANSLOCATION, 0, 2, 0, nullptr, false, false},
        {0, SCHOOL_DIVINATION, 0, 6, 0, nullptr, false, false},
        {221, SCHOOL_TRANSLOCATION, 0, 2, 0, nullptr, true, true},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.spell);
        EXPECT_EQ(spell_schools(r.spell), r.schools);
        EXPECT_EQ(spell_flags(r.spell), r.flags);
        EXPECT_EQ(spell_level(r.spell), r.level);
        // Mana cost is held against the level column on purpose: a level 5 spell such as 18 costs
        // 5.
        EXPECT_EQ(spell_mana_cost(r.spell), r.level);
        EXPECT_EQ(spell_power_cap(r.spell), r.cap);
        // Both sides become strings, with null turned into empty text, so prompts are compared by
        // content and not by pointer.
        EXPECT_EQ(spell_target_prompt(r.spell) ? std::string(spell_target_prompt(r.spell)) : "",
                  r.prompt ? std::string(r.prompt) : "");
        EXPECT_EQ(spell_aimed_at_foe(r.spell), r.foe);
        EXPECT_EQ(spell_not_self_utility(r.spell), r.not_self_utility);
    }
    // One shared school is enough. Spell 18 has conjuration, fire and earth, so ice or earth
    // matches through earth, while ice or air shares nothing with it.
    EXPECT_TRUE(spell_has_school(18, SCHOOL_ICE | SCHOOL_EARTH));
    EXPECT_FALSE(spell_has_school(18, SCHOOL_ICE | SCHOOL_AIR));
    // Neither a hole in the numbering nor a number far past the end may be reported as aimed at a
    // foe.
    EXPECT_FALSE(spell_aimed_at_foe(10));
    EXPECT_FALSE(spell_aimed_at_foe(500));
}

TEST(spell_table, school_names_and_skills) {
    struct row {
        unsigned school;
        const char* short_name;
        const char* name;
        int skill;
    };
    // Names exist for single school bits only. A value with two bits set, such as conjuration with
    // enchantment, falls to the "Bug" and "Buggy" answers with skill -1. Holy shows that a school
    // can have a proper name and still no skill.
    const row rows[] = {
        {SCHOOL_CONJURATION, "Conj", "Conjuration", SKILL_CONJURATIONS},
        {SCHOOL_TRANSMIGRATION, "Tmgr", "Transmigration", SKILL_TRANSMIGRATION},
        {SCHOOL_EARTH, "Erth", "Earth", SKILL_EARTH_MAGIC},
        {SCHOOL_AIR, "Air", "Air", SKILL_AIR_MAGIC},
        {SCHOOL_HOLY, "Holy", "Holy", -1},
        {SCHOOL_RANDOM, "Bug", "Buggy", -1},
        {SCHOOL_CONJURATION | SCHOOL_ENCHANTMENT, "Bug", "Buggy", -1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_STREQ(spell_school_short_name(r.school), r.short_name);
        EXPECT_STREQ(spell_school_name(r.school), r.name);
        EXPECT_EQ(spell_school_skill(r.school), r.skill);
    }
    EXPECT_EQ(count_set_bits(0), 0);
    EXPECT_EQ(count_set_bits(spell_schools(12)), 0);
    // The count covers bits 0 to 30. With all 32 bits set the answer is still 31, because the top
    // bit is not counted.
    EXPECT_EQ(count_set_bits(0x7fffffffU), 31);
    EXPECT_EQ(count_set_bits(0xffffffffU), 31);
}

}  // namespace
