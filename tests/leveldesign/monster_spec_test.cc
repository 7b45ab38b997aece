/*
 * Turns monster descriptions into choices and draws monsters from them. A name gives a type and a
 * number; a list holds slots, each with alternatives parted by '/', and get_monster picks one of a
 * slot's alternatives and resolves random kinds into a type. Tests that draw at random seed the
 * generator first, so that their counts repeat from run to run.
 */
#include "leveldesign/monster_spec.h"

#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "world/monster_species.h"

namespace {

int type_of(const char* name) { return monster_type_by_name(name, true); }

TEST(monster_spec, names_give_types_and_numbers) {
    // In the number column 250 means that the name carries none, and in the type column that no
    // monster was found. A failed zombie or spectral name still keeps its base: "fungus zombie"
    // gives type 250 with the fungus as number. Head counts stop at 19, so 25 heads become 19, and
    // "many-headed" leaves the number at 250.
    const struct {
        const char* name;
        int type;
        int number;
    } cases[] = {
        {"goblin", type_of("goblin"), 250},
        {"GIANT_ANT", type_of("giant ant"), 250},
        {"random_lesser_demon", spec_random_lesser_demon, 250},
        {"any demon", spec_random_demon, 250},
        {"nothing", spec_no_monster, 250},
        {"pandemonium demon", 401, 250},
        {"giant ant zombie", 25, type_of("giant ant")},
        {"dragon skeleton", 108, type_of("dragon")},
        {"dragon simulacrum", 192, type_of("dragon")},
        {"spectral giant ant", 367, type_of("giant ant")},
        {"fungus zombie", 250, type_of("fungus")},
        {"spectral fungus", 250, type_of("fungus")},
        {"5-headed hydra", 106, 5},
        {"25-headed hydra", 106, 19},
        {"many-headed hydra", 106, 250},
        {"no such beast", 250, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const monster_choice choice = mons_by_name(c.name);
        EXPECT_EQ(choice.type, c.type);
        EXPECT_EQ(choice.number, c.number);
    }
}

TEST(monster_spec, spec_words_and_errors) {
    map_monster_list list;
    // One slot with four alternatives. A weight of 0 turns into 10, the bare number 8 is stored as
    // level -8, and 0 gives a default choice.
    ASSERT_EQ(list.add_mons("goblin w:0 fix_mons generate_awake col:red / 8 / 0 / gold mimic"), "");
    const auto& choices = list.slot_list()[0].choices;
    ASSERT_EQ(choices.size(), 4u);
    EXPECT_EQ(choices[0], (monster_choice{.type = type_of("goblin"), .weight = 10, .fix_mons = true,
                                          .generate_awake = true, .colour = 4}));
    EXPECT_EQ(choices[1].level, -8);
    EXPECT_EQ(choices[2], monster_choice{});
    EXPECT_EQ(choices[3].type, 389);
    // The text asks for no fix_mons here; naming a particular mimic sets it.
    EXPECT_TRUE(choices[3].fix_mons);

    // The message quotes only the alternative at fault, not the whole slot. A comma does not part
    // monsters in add_mons, so "goblin, ogre" is looked up as one name.
    const struct {
        const char* text;
        const char* error;
    } errors[] = {
        {"goblin col:black", "bad monster colour \"black\" in \"goblin col:black\""},
        {"goblin / ogre col:plaid", "bad monster colour \"plaid\" in \"ogre col:plaid\""},
        {"fungus zombie", "unrecognised monster \"fungus zombie\""},
        {"goblin, ogre", "unrecognised monster \"goblin, ogre\""},
    };
    for (const auto& e : errors) {
        SCOPED_TRACE(e.text);
        map_monster_list bad;
        EXPECT_EQ(bad.add_mons(e.text), e.error);
        // One bad alternative drops the whole slot, even when a good one such as "goblin" came
        // before it.
        EXPECT_TRUE(bad.empty());
    }
}

TEST(monster_spec, picks_split_by_weight) {
    seed_rng(3);
    map_monster_list list;
    ASSERT_EQ(list.add_mons("goblin / giant ant"), "");
    int goblins = 0;
    for (int i = 0; i < 2000; ++i)
        goblins += list.get_monster(0).type == type_of("goblin");
    // Equal weights should give about 1000 goblins in 2000 draws. The standard deviation is about
    // 22, so a margin of 100 leaves wide room for chance.
    EXPECT_NEAR(goblins, 1000, 100);
}

TEST(monster_spec, a_fixed_demon_is_resolved_once) {
    seed_rng(11);
    map_monster_list fixed;
    ASSERT_EQ(fixed.add_mons("any demon fix_mons"), "");
    // With fix_mons the first draw settles the demon, and later draws must return the same type.
    const int first = fixed.get_monster(0).type;
    EXPECT_GE(first, 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(fixed.get_monster(0).type, first);

    map_monster_list loose;
    ASSERT_EQ(loose.add_mons("any demon"), "");
    std::set<int> types;
    for (int i = 0; i < 50; ++i)
        types.insert(loose.get_monster(0).type);
    EXPECT_GT(types.size(), 1u);
    // Without fix_mons the draw leaves the stored choice as it was, so each call can give another
    // demon.
    EXPECT_EQ(loose.slot_list()[0].choices[0].type, spec_random_demon);
}

TEST(monster_spec, mimics_and_fixed_slots) {
    seed_rng(4);
    map_monster_list list;
    ASSERT_EQ(list.add_mons("mimic fix_mons"), "");
    ASSERT_EQ(list.add_mons("gold mimic"), "");
    std::set<int> kinds;
    for (int i = 0; i < 60; ++i) {
        const int kind = list.get_monster(0).type;
        EXPECT_TRUE(kind >= 389 && kind <= 393);
        kinds.insert(kind);
        EXPECT_EQ(list.get_monster(1).type, 389);
    }
    // Plain "mimic" still varies from draw to draw although the text says fix_mons.
    EXPECT_GT(kinds.size(), 1u);

    map_monster_list slot;
    // fix_slot settles which alternative the slot uses, where fix_mons settles the monster within
    // one alternative.
    ASSERT_EQ(slot.add_mons("fix_slot goblin / giant ant"), "");
    const int first = slot.get_monster(0).type;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(slot.get_monster(0).type, first);
}

TEST(monster_spec, slots_set_by_index) {
    map_monster_list list;
    EXPECT_EQ(list.set_mons(-2, "goblin"), "Index out of range: -2");
    // Setting slot 1 of an empty list grows it to two, and the skipped slot 0 becomes a random
    // monster. Reading past the end gives a default choice and no error.
    ASSERT_EQ(list.set_mons(1, "goblin"), "");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.get_monster(0).type, spec_random_monster);
    EXPECT_EQ(list.get_monster(7), monster_choice{});
}

}  // namespace
