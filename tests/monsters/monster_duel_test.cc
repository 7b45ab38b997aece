// The duel of a starting character with the monsters of one type: its model, and what it counts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../support/duel_game.h"
#include "../support/monster_duel.h"
#include "world/monster_type_ids.h"

namespace {

// The cases of the model, from made-up tallies: one monster's figures per blow and round.
duel_tally tally(double hit_points, double dealt, double taken, double lost = 0, int drains = 0) {
    duel_tally t;
    t.monsters = 1;
    t.hit_points = hit_points;
    t.speed = 10;
    t.blows = t.rounds = 10;
    t.blow_time = 100;
    t.damage_dealt = 10 * dealt;
    t.damage_taken = 10 * taken;
    t.turns_lost = 10 * lost;
    t.drains = drains;
    return t;
}

duel_group group_of(std::map<int, std::pair<int, duel_tally>> members, int leader, int groups) {
    duel_group g;
    g.groups = groups;
    g.leader = leader;
    for (auto& [type, entry] : members) {
        g.members[type] = entry.first;
        g.by_type[type] = entry.second;
    }
    return g;
}

TEST(monster_duel_model, a_group_is_killed_one_after_another_while_the_turns_its_blows_take_run_on) {
    struct row {
        const char* what;
        duel_group group;
        double hp, magic, to_kill, to_die;
    };
    duel_tally spelled = tally(10, 1, 1);
    spelled.casts = 10;
    spelled.cast_time = 100;
    spelled.spell_damage = 50;  // 5 a turn
    spelled.cast_magic = 10;    // 1 a turn
    const row rows[] = {
        // 10 hit points at 2 a turn: 5 turns, taking 1 a turn; 20 hit points last 20 turns.
        {"a single", group_of({{1, {1, tally(10, 2, 1)}}}, 1, 1), 20, 0, 5, 20},
        // Two members in one group: 10 turns; the damage taken doubles, so does the kill time.
        {"a band of two", group_of({{1, {2, tally(10, 2, 1)}}}, 1, 1), 20, 0, 10, 20},
        // A follower of another type in half the groups: 5 + 0.5 * 10 turns, 5 + 0.5 * 30 damage.
        {"a follower half the time", group_of({{1, {2, tally(10, 2, 1)}}, {2, {1, tally(20, 2, 3)}}}, 1, 2), 20,
         0, 10, 10},
        // Half a turn lost each turn doubles the time, and the damage with it.
        {"paralysing blows", group_of({{1, {1, tally(10, 2, 1, 0.5)}}}, 1, 1), 20, 0, 10, 20},
        // A turn lost every turn: the character never acts, and dies at the harm's own pace.
        {"a lock", group_of({{1, {1, tally(10, 2, 1, 1)}}}, 1, 1), 20, 0, duel_never, 20},
        // Two drains in ten rounds: the second drain, which kills, comes after 10 turns.
        {"draining blows", group_of({{1, {1, tally(10, 2, 0, 0, 2)}}}, 1, 1), 20, 0, 5, 10},
        // 2 magic at 1 a turn gives 2 turns of spells (10 hit points) and the rest is not needed.
        {"magic first", group_of({{1, {1, spelled}}}, 1, 1), 20, 2, 2, 20},
        // 1 magic: one turn of spells (5 hit points), then 5 more by blows at 1 a turn.
        {"magic runs out", group_of({{1, {1, spelled}}}, 1, 1), 20, 1, 6, 20},
        // No blow lands: never killed; no blow hurts: never dies.
        {"no harm either way", group_of({{1, {1, tally(10, 0, 0)}}}, 1, 1), 20, 0, duel_never, duel_never},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const duel_outcome o = duel_group_outcome(r.group, r.hp, r.magic);
        EXPECT_NEAR(o.turns_to_kill, r.to_kill, 1e-9);
        EXPECT_NEAR(o.turns_to_die, r.to_die, 1e-9);
    }
}

class monster_duels : public duel_game {};

TEST_F(monster_duels, a_type_fights_alike_alone_and_after_other_types) {
    const duel_counts few{1, 3, 3};
    monster_duel duel(duel_hill_orc_berserker, few, dir.path);
    ASSERT_TRUE(duel.characters_made());
    const duel_tally alone = duel.fight(MONS_GOBLIN, {0}, true).by_type[MONS_GOBLIN];
    duel.fight(MONS_JELLY, {1}, true);
    duel.fight(MONS_KOBOLD_DEMONOLOGIST, {2}, true);
    const duel_tally after = duel.fight(MONS_GOBLIN, {0}, true).by_type[MONS_GOBLIN];
    ASSERT_EQ(alone.monsters, 3);
    EXPECT_EQ(after.monsters, alone.monsters);
    EXPECT_EQ(after.hit_points, alone.hit_points);
    EXPECT_EQ(after.damage_dealt, alone.damage_dealt);
    EXPECT_EQ(after.blow_time, alone.blow_time);
    EXPECT_EQ(after.damage_taken, alone.damage_taken);
    EXPECT_GT(alone.damage_dealt, 0);
}

// What a blow leaves counts: the poison run out, the turns a paralysing sting takes, the drains.
TEST_F(monster_duels, what_a_blow_leaves_is_counted) {
    const duel_counts few{1, 4, 4};
    monster_duel duel(duel_human_fighter, few, dir.path);
    ASSERT_TRUE(duel.characters_made());
    const duel_tally goblin = duel.fight(MONS_GOBLIN, {0}, false).by_type[MONS_GOBLIN];
    EXPECT_GT(goblin.damage_taken, 0);
    EXPECT_EQ(goblin.later_damage, 0);
    EXPECT_EQ(goblin.turns_lost, 0);
    EXPECT_EQ(goblin.drains, 0);
    const duel_tally scorpion = duel.fight(MONS_SCORPION, {2}, false).by_type[MONS_SCORPION];
    EXPECT_GT(scorpion.later_damage, 0);
    const duel_tally wasp = duel.fight(MONS_YELLOW_WASP, {8}, false).by_type[MONS_YELLOW_WASP];
    EXPECT_GT(wasp.turns_lost, 0);
    EXPECT_GT(wasp.later_damage, 0);
    // A wight drains on one blow in thirty, or on a blow of 6 or more on a coin flip.
    monster_duel longer(duel_human_fighter, duel_counts{1, 10, 8}, dir.path);
    const duel_tally wight = longer.fight(MONS_WIGHT, {12}, false).by_type[MONS_WIGHT];
    EXPECT_GT(wight.drains, 0);
}

}  // namespace
