/*
 * Checks the words built for monsters: names, pronouns, verbs and bare type names. Most tests put
 * a monster in slot 0 of a test level, set its type and number, and compare the name asked at a
 * numeric level, which picks article, capital and possessive, with a literal or with a simpler
 * function's answer. Names and verb forms may be served from kept copies, so some tests ask
 * repeatedly and in rounds to catch a stale answer. The verb and type-name tests need no monster.
 */
#include "monsters/monster_name.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/monster_level.h"
#include "core/english.h"
#include "monsters/monster_enchantments.h"
#include "world/monster_type_ids.h"
#include "monsters/monster_type_name.h"

namespace {

// Adds nothing to monster_level; TEST_F needs a class bearing the suite's name. The suites further
// down that use plain TEST work on strings and type numbers alone.
class monster_name_test : public monster_level {};

}  // namespace

TEST_F(monster_name_test, names_are_built_from_their_base_types) {
    struct name_case {
        int type, number, level;
        const char* expected;
    };
    // What number means depends on the type. For the zombie, skeleton, simulacrum and spectral
    // thing it is the base type, so MONS_ORC gives "orc zombie"; for the draconian caller 318 puts
    // "red" between article and name. The 250 on the orc and on Jessica leaves no trace in the
    // name.
    const name_case cases[] = {
        {MONS_SMALL_ZOMBIE, MONS_ORC, 2, "An orc zombie"},
        {MONS_DRACONIAN_CALLER, 318, 1, "the red draconian caller"},
        {MONS_DRACONIAN_CALLER, 400, 1, "the draconian caller"},  // no colour word outside 313-320
        {MONS_SPECTRAL_THING, MONS_GIANT_ANT, 3, "a spectral giant ant"},
        {MONS_LARGE_SKELETON, MONS_ORC, 0, "The orc skeleton"},
        {MONS_SMALL_SIMULACRUM, MONS_GIANT_ANT, 6, "giant ant simulacrum"},
        {MONS_JESSICA, 250, 0, "Jessica"},
        {MONS_ORC, 250, 5, "the orc's"},
        {MONS_ORC, 250, 12, ""},
        {MONS_ORC, 250, 4, "orc"},
    };
    for (const name_case& c : cases) {
        SCOPED_TRACE(c.expected);
        monsters& m = make(0, c.type);
        m.number = c.number;
        // With false as the last argument the name depends on the monster being seen, so these
        // rows also rely on make placing it in the player's view.
        EXPECT_EQ(monster_name(m, c.level, false), c.expected);
    }
}

TEST_F(monster_name_test, an_unseen_monster_is_it) {
    monsters& m = make(0, MONS_ORC);
    monster_add_enchantment(m, monster_enchantment(ench_submerged, 0, ench_source_other, 100));
    EXPECT_EQ(m.name(1), "it");
    EXPECT_EQ(m.name(2), "It");
    EXPECT_EQ(m.name(5), "it's");
    // The plain level has no form for an unseen monster, so it yields this marker text rather than
    // a bare "it".
    EXPECT_EQ(m.name(4), "it (buggy)");
    // Passing true names the monster although it is submerged.
    EXPECT_EQ(monster_name(m, 1, true), "the orc");
}

// The ghost here is a bare object never placed on the level, so each call passes true to skip the
// question of sight. Changing only the type keeps the record: a ghost adds "'s ghost" to the name,
// a lord uses it as it stands, without an article even at level 0.
TEST_F(monster_name_test, ghosts_and_lords_go_by_their_record_names) {
    monsters ghost;
    ghost.type = MONS_PLAYER_GHOST;
    ghost_record record;
    record.name = "Boris";
    ghost.ghost.set(record);
    EXPECT_EQ(monster_name(ghost, 1, true), "Boris's ghost");
    EXPECT_EQ(monster_name(ghost, 5, true), "Boris's ghost's");
    ghost.type = MONS_PANDEMONIUM_LORD;
    EXPECT_EQ(monster_name(ghost, 0, true), "Boris");
}

// Kept names answer for their type, number and level alone: more names than are kept, asked
// in turn so that each is taken over and built again, by one monster whose type and number
// change; a zombie's number names its base type.
TEST_F(monster_name_test, kept_names_follow_the_type_number_and_level) {
    const int types[] = {MONS_ORC, MONS_GOBLIN, MONS_GIANT_ANT, MONS_ICE_BEAST, MONS_JESSICA, MONS_WRAITH};
    const int levels[] = {MONS_NAME_CAP_THE, MONS_NAME_THE, MONS_NAME_CAP_A, MONS_NAME_A, MONS_NAME_PLAIN};
    monsters& m = make(0, MONS_ORC);
    for (int round = 0; round < 3; ++round) {
        for (const int type : types)
            for (const int level : levels) {
                SCOPED_TRACE(testing::Message() << type << " at " << level << " round " << round);
                m.type = type;
                // These types ignore number, so the name must stay the same while the number
                // changes: 6 types at 5 levels over 3 rounds make 90 different combinations.
                m.number = round;
                EXPECT_EQ(monster_name(m, level, true), monster_type_name(type, level));
            }
        // The two zombies differ only in number, so a kept name matched on type and level alone
        // would call the second one an orc.
        for (const int base : {MONS_ORC, MONS_GIANT_ANT}) {
            m.type = MONS_SMALL_ZOMBIE;
            m.number = base;
            EXPECT_EQ(monster_name(m, MONS_NAME_CAP_THE, true), monster_type_name(base, MONS_NAME_CAP_THE) + " zombie");
        }
    }
}

// The second argument picks the form: 0 and 2 are capitalised, 3 is possessive, 4 reflexive, and 5
// lies past the last form and gives an empty string.
TEST_F(monster_name_test, pronouns_follow_the_gender_of_uniques) {
    EXPECT_EQ(monster_pronoun_word(MONS_JESSICA, 2), "Her");
    EXPECT_EQ(monster_pronoun_word(MONS_JESSICA, 4), "herself");
    EXPECT_EQ(monster_pronoun_word(329, 0), "She");  // Tiamat
    EXPECT_EQ(monster_pronoun_word(MONS_ORC, 3), "its");
    EXPECT_EQ(monster_pronoun_word(MONS_PLAYER_GHOST, 1), "it");
    EXPECT_EQ(monster_pronoun_word(MONS_ORC, 5), "");
    EXPECT_EQ(make(0, MONS_JESSICA).pronoun(0), "She");
}

// A leading "!" means the rest is used unchanged, "are" is irregular, and the other verbs here
// take an "s".
TEST(monster_verbs, verbs_agree_with_one_monster) {
    EXPECT_EQ(monster_conjugate_verb("!hit"), "hit");
    EXPECT_EQ(monster_conjugate_verb("are"), "is");
    EXPECT_EQ(monster_conjugate_verb("bite"), "bites");
    EXPECT_EQ(monster_conjugate_verb("hit"), "hits");
}

// Kept forms answer as the plain conjugation does: verbs of one length or one beginning, more
// verbs than are kept, asked again after they were taken over.
TEST(monster_verbs, kept_forms_agree_with_the_plain_conjugation) {
    const char* verbs[] = {"bite", "gore", "claw", "chop", "hack", "rip",  "tear", "hit", "hits", "touch",
                           "freeze", "shock", "drain", "block", "blink", "fly", "tail-slap", "tail", "reach",
                           "cast a bolt of fire", "cast a bolt of cold", "are", "!hit", "slice", "lop"};
    static constexpr const char* of_only[] = {" of ", nullptr};
    for (int round = 0; round < 3; ++round)
        for (const char* verb : verbs) {
            SCOPED_TRACE(testing::Message() << verb << " round " << round);
            const std::string text = verb;
            // Works out the expected form afresh in the same three cases, so it can't share a
            // mistake with a kept form.
            const std::string plain = text == "are" ? "is" : text[0] == '!' ? text.substr(1) : make_plural(text, of_only);
            EXPECT_EQ(monster_conjugate_verb(text), plain);
            // Asked again with no other verb in between, so a form just stored is read back at
            // once.
            EXPECT_EQ(monster_conjugate_verb(text), plain);
        }
}

TEST(monster_type_names, articles_and_uniques) {
    EXPECT_EQ(monster_type_name(MONS_ORC, MONS_NAME_A), "an orc");
    EXPECT_EQ(monster_type_name(MONS_GIANT_ANT, MONS_NAME_CAP_A), "A giant ant");
    EXPECT_EQ(monster_type_name(MONS_JESSICA, MONS_NAME_A), "Jessica");
    EXPECT_EQ(monster_type_name(MONS_ORC, MONS_NAME_CAP_THE), "The orc");
    // Numbers without a proper monster, 19 as well as 100000, read "program bug", while a negative
    // type gives an empty string.
    EXPECT_EQ(monster_type_name(19, MONS_NAME_PLAIN), "program bug");
    EXPECT_EQ(monster_type_name(-1, MONS_NAME_PLAIN), "");
    EXPECT_EQ(monster_type_name(100000, MONS_NAME_PLAIN), "program bug");
}

// Appending a name gives what the name alone gives, after whatever the text held already, for
// each way a monster is named: a kept built name (asked twice, so once from the memo), unseen,
// possessive, none, a mimic, a dancing weapon, a ghost and a lord.
TEST_F(monster_name_test, an_appended_name_is_the_name_itself) {
    // The order matters: each value indexes the types array in the loop below, so a new setup
    // needs its type at the same place there.
    enum setup { plain, submerged, zombie, mimic, dancing, ghost, lord };
    struct append_case {
        setup way;
        int level;
    };
    const append_case cases[] = {
        {plain, MONS_NAME_CAP_THE}, {plain, MONS_NAME_THE},     {plain, MONS_NAME_A},
        {plain, MONS_NAME_PLAIN},   {plain, 5},                 {plain, 7},
        {plain, 12},                {submerged, 0},             {submerged, 1},
        {submerged, 5},             {zombie, MONS_NAME_CAP_A},  {mimic, MONS_NAME_THE},
        {dancing, MONS_NAME_CAP_THE}, {ghost, MONS_NAME_THE},   {lord, MONS_NAME_CAP_THE},
    };
    ghost_record record;
    record.name = "Boris";
    item_record& blade = current_level.items[3];
    blade.item_class = ICLASS_WEAPON;
    blade.quantity = 1;
    for (const append_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setup " << c.way << " at " << c.level);
        const int types[] = {MONS_ORC, MONS_ORC, MONS_SMALL_ZOMBIE, MONS_POTION_MIMIC, MONS_DANCING_WEAPON,
                             MONS_PLAYER_GHOST, MONS_PANDEMONIUM_LORD};
        // Clears slot 0 so that the enchantment, weapon or ghost record of the previous case can't
        // leak into this one.
        current_level.mons[0] = monsters();
        monsters& m = make(0, types[c.way], coord_def(57, 55), c.way == zombie ? MONS_GIANT_ANT : 250);
        if (c.way == submerged)
            monster_add_enchantment(m, monster_enchantment(ench_submerged, 0, ench_source_other, 100));
        // The inventory holds an index into the level's items, here the blade prepared in slot 3.
        if (c.way == dancing)
            m.inventory[MSLOT_WEAPON] = 3;
        if (c.way == ghost || c.way == lord)
            m.ghost.set(record);
        for (int time = 0; time < 2; ++time) {
            std::string text = "Then ";
            append_monster_name(text, m, c.level);
            EXPECT_EQ(text, "Then " + m.name(c.level));
        }
    }
}
