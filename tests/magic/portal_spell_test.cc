/*
 * Drives the portal spell with typed keys and checks how far it moves the player, or why it
 * refuses. A hook takes the place of the real descent and notes its arguments and the depth at
 * that moment in descents, which the tests then read. Since descents outlives a row, SetUp must
 * run before each one.
 */
#include "magic/portal_spell.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game_state.h"
#include "names/feature_names.h"
#include "spell_floor_level.h"

namespace {

struct descent {
    int old_depth;
    // This is you.depth as it stands when the descent is called, which shows that the spell
    // changed the depth beforehand.
    int depth_then;
    int stair;
};
// The hook captures nothing, so its record has to live outside the fixture.
std::vector<descent> descents;

class portal_spell : public spell_floor_level {
protected:
    void SetUp() override {
        spell_floor_level::SetUp();
        descents.clear();
        game_state.descend_from_depth_hook = [](int old_depth, int stair) {
            descents.push_back({old_depth, you.depth, stair});
        };
    }
};

TEST_F(portal_spell, jumps_are_kept_within_the_dungeon) {
    struct row {
        int depth;
        std::initializer_list<int> keys;
        int arrival;  // the depth one above the landing, as the descent expects it
    };
    // From depth 3, nine levels up is cut to a landing on 0, so arrival is -1, while two down
    // lands on 5 and gives 4. From 20, q is passed over and nine down is cut from 29 to 26, giving
    // 25. At depth 0 the upward key is refused and the direction asked for again.
    const row rows[] = {
        {3, {'<', '9'}, -1},  // lands on depth 0
        {3, {'>', '2'}, 4},
        {20, {'>', 'q', '9'}, 25},
        {0, {'<', '>', '1'}, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.depth);
        SetUp();
        you.depth = r.depth;
        type_keys(r.keys);
        EXPECT_EQ(cast_portal(), 1);
        // The size is asserted first because the lines below index the first entry.
        ASSERT_EQ(descents.size(), 1u);
        EXPECT_EQ(descents[0].old_depth, r.depth);
        EXPECT_EQ(descents[0].depth_then, r.arrival);
        EXPECT_EQ(descents[0].stair, feat::stone_stairs_down_i);
        EXPECT_TRUE(was_printed("You fall through a mystic portal, and materialise at the foot of a staircase."));
    }
    EXPECT_TRUE(was_printed("You can't go any further upwards with this spell."));
}

TEST_F(portal_spell, refusals_and_cancelling_leave_the_player_in_place) {
    struct row {
        const char* name;
        int feature;
        int branch;
        std::initializer_list<int> keys;
        const char* said;
    };
    // The first three rows type no keys, so those refusals have to come before any prompt. The
    // last two cancel at the direction and at the count.
    const row rows[] = {
        {"stairs", feat::stone_stairs_down_i, 0, {}, "You must find a clear area in which to cast this spell."},
        {"altar", feat::altar_zin, 0, {}, "You must find a clear area in which to cast this spell."},
        {"branch", feat::floor, 1, {}, "This spell doesn't work here."},
        {"quit direction", feat::floor, 0, {'x'}, "Okay, then."},
        {"quit count", feat::floor, 0, {'>', 'x'}, "Okay, then."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        you.depth = 5;
        you.branch = r.branch;
        current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(r.feature);
        type_keys(r.keys);
        EXPECT_EQ(cast_portal(), -1);
        EXPECT_TRUE(was_printed(r.said));
        EXPECT_TRUE(descents.empty());
        EXPECT_EQ(you.depth, 5);
    }
}

}  // namespace
