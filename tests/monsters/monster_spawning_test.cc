// Wandering monsters arriving over time, by level type, and the Vestibule's slowing rule.
#include "monsters/monster_spawning.h"

#include <climits>

#include "../support/monster_level.h"
#include "../support/placed_monster.h"
#include "core/branch.h"
#include "core/place.h"

namespace {

class monster_spawning : public monster_level {
protected:
    void SetUp() override {
        monster_level::SetUp();
        // Branch and depth belong to the global player, so they are saved here and put back before
        // the base fixture is taken down.
        saved_branch = you.branch;
        saved_depth = you.depth;
        you.depth = 5;
        for (trap_record& trap : current_level.traps)
            trap = {0, 0, TRAP_NONE};
    }
    void TearDown() override {
        you.branch = saved_branch;
        you.depth = saved_depth;
        monster_level::TearDown();
    }
    static int arrivals(int turns) {
        for (int turn = 0; turn < turns; ++turn)
            spawn_wandering_monsters();
        // The first free slot equals the number of arrivals only if the level began empty and
        // slots fill from 0 without gaps. The count also carries over from one call to the next.
        return first_free_monster_slot();
    }

private:
    int saved_branch = 0;
    int saved_depth = 1;
};

// The sum is taken in 64 bits: the longest stay caps at 20,000 rather than overflowing.
TEST_F(monster_spawning, the_vestibules_odds_grow_with_the_stay_up_to_their_cap) {
    const struct {
        int turns;
        int odds;
    } cases[] = {{0, 240}, {500, 240}, {501, 241}, {1500, 1240}, {20260, 20000}, {INT_MAX, 20000}};
    // Past 500 turns each turn adds one: 1500 gives 240 + 1000 = 1240, and 20260 gives 240 + 19760
    // = 20000, exactly the cap.
    for (const auto& c : cases)
        EXPECT_EQ(vestibule_spawn_odds(c.turns), c.odds) << c.turns;
}

TEST_F(monster_spawning, the_temple_and_labyrinths_get_no_wanderers) {
    you.branch = BRANCH_TEMPLE;
    EXPECT_EQ(arrivals(3000), 0);
    you.branch = BRANCH_DUNGEON;
    you.level_type = LEVEL_LABYRINTH;
    EXPECT_EQ(arrivals(3000), 0);
}

TEST_F(monster_spawning, an_ordinary_level_gets_about_one_in_240_turns_and_more_with_the_orb) {
    you.branch = BRANCH_DUNGEON;
    const int plain = arrivals(4800);
    // 4800 turns at one in 240 make about 20 arrivals; the bounds are wide because the count is
    // random.
    EXPECT_GE(plain, 5);
    EXPECT_LE(plain, 60);
    // Both the slots and the grid are emptied, so the second count starts from 0 again.
    for (monsters& m : current_level.mons)
        m = monsters();
    current_level.monster_grid.init(NO_MONSTER);
    you.orb_status = 2;
    // Without the orb 240 turns would bring about one arrival.
    EXPECT_GE(arrivals(240), 10);
}

}  // namespace
