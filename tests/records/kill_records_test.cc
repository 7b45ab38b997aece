/*
 * Checks how a dead monster becomes a tally. record_kill picks a category from the killer and the
 * ally flag, then either counts the monster under a key of type and modifier or, for a player
 * ghost, appends it to a separate list. The tests build monsters by hand and look straight into
 * the category lists. Merging two lists is checked by the same rules: saturating counts, the first
 * experience kept and no repeated places.
 */
#include "world/monster_type_ids.h"
#include "records/kill_records.h"

#include <gtest/gtest.h>

#include "core/place.h"
#include "world/monster.h"
#include "monsters/monster_death.h"
#include "monsters/monster_stats.h"

namespace {

// For zombies, skeletons and the like, number is the type of the creature they were made from.
// hit_dice is a parameter so that tests can vary what a kill is worth.
monsters make_monster(int type, int number = 0, int hit_dice = 3) {
    monsters m;
    m.type = type;
    m.number = number;
    m.hit_dice = hit_dice;
    m.max_hit_points = m.hit_points = 10;
    return m;
}

monsters shapeshifted(int type, int kind) {
    monsters m = make_monster(type);
    m.enchantments[kind] = monster_enchantment(kind, 1, 0, 0);
    return m;
}

unsigned short place(int depth) { return pack_place(0, depth, LEVEL_DUNGEON); }

}  // namespace

TEST(kill_records, a_monster_counts_as_its_kind) {
    struct row {
        const char* what;
        monsters monster;
        monster_kind_key key;
    };
    // Derived undead are keyed by their original creature plus a modifier, so types 25 and 51 both
    // become zombies of whatever number says. A shapeshifter keeps its current type. Mimics 389
    // and 393 are counted together as 390.
    const row rows[] = {
        {"plain orc", make_monster(MONS_ORC), {MONS_ORC, km_none}},
        {"small zombie of a goblin", make_monster(25, MONS_GOBLIN), {MONS_GOBLIN, km_zombie}},
        {"large zombie of an orc", make_monster(51, MONS_ORC), {MONS_ORC, km_zombie}},
        {"large skeleton", make_monster(108, MONS_ORC), {MONS_ORC, km_skeleton}},
        {"small simulacrum", make_monster(191, MONS_GOBLIN), {MONS_GOBLIN, km_simulacrum}},
        {"spectral thing", make_monster(367, MONS_GOBLIN), {MONS_GOBLIN, km_spectre}},
        {"shapeshifted orc", shapeshifted(MONS_ORC, ench_shapeshifter), {MONS_ORC, km_shapeshifter}},
        {"glowing shapeshifted goblin", shapeshifted(MONS_GOBLIN, ench_glowing_shapeshifter),
         {MONS_GOBLIN, km_shapeshifter}},
        {"gold mimic", make_monster(389), {390, km_none}},
        {"potion mimic", make_monster(393), {390, km_none}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(monster_kind_key_of(r.monster), r.key);
    }
}

TEST(kill_records, the_killer_kind_and_allegiance_choose_the_category) {
    struct row {
        int killer;
        bool by_ally;
        int category;
    };
    // The ally flag matters for kills by monsters; the player's own kills stay with kc_you even
    // when it is set.
    const row rows[] = {
        {kill_you, false, kc_you},          {kill_you_missile, true, kc_you},
        {kill_you_confused, true, kc_you},  {kill_mon, true, kc_friend},
        {kill_mon_missile, false, kc_other}, {kill_misc, false, kc_other},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.killer);
        // Fresh records for each row, so that exactly one category may be non-empty afterwards.
        kill_records records;
        records.record_kill(make_monster(MONS_ORC), r.killer, r.by_ally, place(1));
        for (int c = 0; c < num_kill_categories; ++c)
            EXPECT_EQ(records.categories[c].empty(), c != r.category) << c;
    }
}

TEST(kill_records, a_kind_keeps_the_first_experience_and_five_places_unless_unique) {
    kill_records records;
    // Each depth adds two orcs at the same place, one with hit dice equal to the depth and one
    // with 9. That makes 7 * 2 = 14 kills, while a repeated place is stored once.
    for (int depth = 1; depth <= 7; ++depth) {
        records.record_kill(make_monster(MONS_ORC, 0, depth), kill_you, false, place(depth));
        records.record_kill(make_monster(MONS_SIGMUND, 0, depth), kill_you, false, place(depth));
        records.record_kill(make_monster(MONS_ORC, 0, 9), kill_you, false, place(depth));
    }
    const kind_kill_tally& orcs = records.categories[kc_you].kinds.at({MONS_ORC, km_none});
    EXPECT_EQ(orcs.kills, 14);
    // The first orc had one hit die; the later, different ones must not change the stored
    // experience.
    EXPECT_EQ(orcs.exp, monster_kill_value(make_monster(MONS_ORC, 0, 1)));
    // Places 6 and 7 came after the list was full and are dropped, though their kills still count.
    EXPECT_EQ(orcs.places, (std::vector<unsigned short>{place(1), place(2), place(3), place(4), place(5)}));
    const kind_kill_tally& uniques = records.categories[kc_you].kinds.at({MONS_SIGMUND, km_none});
    EXPECT_EQ(uniques.kills, 7);
    EXPECT_EQ(uniques.places.size(), 7u);
}

TEST(kill_records, a_full_count_stays_full) {
    kill_records records;
    // 65535 is the largest 16-bit count; one more kill must not wrap it to 0.
    records.categories[kc_you].kinds[{MONS_ORC, km_none}] = {65535, 5, {place(1)}};
    records.record_kill(make_monster(MONS_ORC), kill_you, false, place(1));
    EXPECT_EQ(records.categories[kc_you].kinds.at({MONS_ORC, km_none}).kills, 65535);

    kind_kill_tally tally{65000, 5, {}};
    // 65000 + 1000 = 66000 would exceed the limit, so merging stops at 65535 as well.
    tally.merge({1000, 9, {}}, false);
    EXPECT_EQ(tally.kills, 65535);
}

TEST(kill_records, a_player_ghost_is_remembered_by_name) {
    monsters ghost = make_monster(400);
    ghost_record record;
    record.name = "Ada";
    record.values[GVAL_SPECIES] = 1;  // Human
    record.values[GVAL_HIT_DICE] = 12;
    // The ghost's record must be in place before the kill is recorded, because the remembered name
    // is built from it.
    ghost.ghost.set(record);
    kill_records records;
    records.record_kill(ghost, kill_mon, true, place(4));
    ASSERT_EQ(records.categories[kc_friend].ghosts.size(), 1u);
    const ghost_kill& kill = records.categories[kc_friend].ghosts[0];
    // The start and the later part are checked separately, which leaves the title between them
    // open. The wording "powerful" goes with the 12 hit dice set above.
    EXPECT_EQ(kill.name.rfind("The ghost of Ada the ", 0), 0u) << kill.name;
    EXPECT_NE(kill.name.find(", a powerful Hu"), std::string::npos) << kill.name;
    EXPECT_EQ(kill.place, place(4));
    // A ghost goes into its own list and must not be counted a second time as a kind.
    EXPECT_TRUE(records.categories[kc_friend].kinds.empty());
}

TEST(kill_records, merging_adds_counts_and_ghosts_and_keeps_the_first_experience) {
    kill_category_list mine;
    mine.kinds[{MONS_ORC, km_none}] = {2, 10, {place(1)}};
    mine.ghosts.push_back({"first", 1, place(1)});
    kill_category_list other;
    other.kinds[{MONS_ORC, km_none}] = {3, 99, {place(1), place(2)}};
    other.kinds[{MONS_GOBLIN, km_none}] = {1, 4, {place(3)}};
    other.ghosts.push_back({"second", 1, place(2)});
    // Orcs add up to 2 + 3 = 5 and keep experience 10, not 99; the shared place(1) is not doubled.
    // Goblins are new to this list and come over with their own experience.
    mine.merge(other);
    EXPECT_EQ(mine.kinds.at({MONS_ORC, km_none}).kills, 5);
    EXPECT_EQ(mine.kinds.at({MONS_ORC, km_none}).exp, 10);
    EXPECT_EQ(mine.kinds.at({MONS_ORC, km_none}).places, (std::vector<unsigned short>{place(1), place(2)}));
    EXPECT_EQ(mine.kinds.at({MONS_GOBLIN, km_none}).exp, 4);
    // Ghosts are appended in order, not combined.
    ASSERT_EQ(mine.ghosts.size(), 2u);
    EXPECT_EQ(mine.ghosts[1].name, "second");
}
