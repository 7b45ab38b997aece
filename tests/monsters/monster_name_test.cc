#include "monsters/monster_name.h"

#include <gtest/gtest.h>

#include "../support/monster_level.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_type_name.h"

namespace {

constexpr int giant_ant = 0, orc = 14, small_zombie = 25, large_skeleton = 108, small_simulacrum = 191;
constexpr int jessica = 281, draconian_caller = 321, spectral_thing = 367, player_ghost = 400, lord = 401;

class monster_name_test : public monster_level {};

}  // namespace

TEST_F(monster_name_test, names_are_built_from_their_base_types) {
    struct name_case {
        int type, number, level;
        const char* expected;
    };
    const name_case cases[] = {
        {small_zombie, orc, 2, "An orc zombie"},
        {draconian_caller, 318, 1, "the red draconian caller"},
        {draconian_caller, 400, 1, "the draconian caller"},  // no colour word outside 313-320
        {spectral_thing, giant_ant, 3, "a spectral giant ant"},
        {large_skeleton, orc, 0, "The orc skeleton"},
        {small_simulacrum, giant_ant, 6, "giant ant simulacrum"},
        {jessica, 250, 0, "Jessica"},
        {orc, 250, 5, "the orc's"},
        {orc, 250, 12, ""},
        {orc, 250, 4, "orc"},
    };
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.expected);
        monsters& m = make(0, c.type);
        m.number = c.number;
        EXPECT_EQ(monster_name(m, c.level, false), c.expected);
    }
}

TEST_F(monster_name_test, an_unseen_monster_is_it) {
    monsters& m = make(0, orc);
    monster_add_enchantment(m, monster_enchantment(ench_submerged, 0, ench_source_other, 100));
    EXPECT_EQ(m.name(1), "it");
    EXPECT_EQ(m.name(2), "It");
    EXPECT_EQ(m.name(5), "it's");
    EXPECT_EQ(m.name(4), "it (buggy)");
    EXPECT_EQ(monster_name(m, 1, true), "the orc");
}

TEST_F(monster_name_test, ghosts_and_lords_go_by_their_record_names) {
    monsters ghost;
    ghost.type = player_ghost;
    ghost_record record;
    record.name = "Boris";
    ghost.ghost.set(record);
    EXPECT_EQ(monster_name(ghost, 1, true), "Boris's ghost");
    EXPECT_EQ(monster_name(ghost, 5, true), "Boris's ghost's");
    ghost.type = lord;
    EXPECT_EQ(monster_name(ghost, 0, true), "Boris");
}

TEST_F(monster_name_test, pronouns_follow_the_gender_of_uniques) {
    EXPECT_EQ(monster_pronoun_word(jessica, 2), "Her");
    EXPECT_EQ(monster_pronoun_word(jessica, 4), "herself");
    EXPECT_EQ(monster_pronoun_word(329, 0), "She");  // Tiamat
    EXPECT_EQ(monster_pronoun_word(orc, 3), "its");
    EXPECT_EQ(monster_pronoun_word(player_ghost, 1), "it");
    EXPECT_EQ(monster_pronoun_word(orc, 5), "");
    EXPECT_EQ(make(0, jessica).pronoun(0), "She");
}

TEST(monster_verbs, verbs_agree_with_one_monster) {
    EXPECT_EQ(monster_conjugate_verb("!hit"), "hit");
    EXPECT_EQ(monster_conjugate_verb("are"), "is");
    EXPECT_EQ(monster_conjugate_verb("bite"), "bites");
    EXPECT_EQ(monster_conjugate_verb("hit"), "hits");
}

TEST(monster_type_names, articles_and_uniques) {
    EXPECT_EQ(monster_type_name(orc, MONS_NAME_A), "an orc");
    EXPECT_EQ(monster_type_name(giant_ant, MONS_NAME_CAP_A), "A giant ant");
    EXPECT_EQ(monster_type_name(jessica, MONS_NAME_A), "Jessica");
    EXPECT_EQ(monster_type_name(orc, MONS_NAME_CAP_THE), "The orc");
    EXPECT_EQ(monster_type_name(19, MONS_NAME_PLAIN), "program bug");
    EXPECT_EQ(monster_type_name(-1, MONS_NAME_PLAIN), "");
    EXPECT_EQ(monster_type_name(100000, MONS_NAME_PLAIN), "program bug");
}
