// A monster changing type: its announcement, the share of hit points it keeps, the nets that
// hold it and the types it may not become.
#include "monsters/monster_type_change.h"

#include <string>

#include "../support/monsters_in_view.h"
#include "../support/printed_messages.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "monsters/monster_enchantments.h"
#include "player/net_search.h"
#include "player/trap_effects.h"
#include "world/monster_type_ids.h"

namespace {

// The tests with a second monster put it on the neighbouring cell (58, 55), in slot 1.
constexpr coord_def cell(57, 55);
constexpr int feat_deep_water = 62;

class monster_type_change : public monsters_in_view {
protected:
    // A net on the cell that holds the monster there.
    static void net_over(monsters& monster) {
        // ASSERT_TRUE needs a function returning void, and a failure here leaves only this helper,
        // not the test that called it.
        ASSERT_TRUE(place_trap_item(true, MI_THROWING_NET, monster.x, monster.y));
        // The net is looked up through the item grid, so it must already have been placed. The
        // item's state and the held enchantment are separate records, and both are set to make a
        // complete trap.
        set_net_stationary(current_level.items[current_level.item_grid(monster.pos())]);
        monster_add_enchantment(monster, monster_enchantment(ench_held, 0, ench_source_other, 0));
    }
};

TEST_F(monster_type_change, the_change_is_announced_and_keeps_the_share_of_hit_points) {
    // Repeated because the new shape's hit points and energy may differ from one change to the
    // next.
    for (int run = 0; run < 10; ++run) {
        monsters& full = make(0, MONS_ORC, cell, BEH_SEEK);
        EXPECT_TRUE(change_monster_type(full, MONS_OGRE, 2));
        EXPECT_EQ(full.type, MONS_OGRE);
        EXPECT_EQ(full.hit_points, full.max_hit_points);
        EXPECT_GE(full.energy, 67);
        EXPECT_LE(full.energy, 72);

        monsters& half = make(1, MONS_ORC, coord_def(58, 55), BEH_SEEK);
        half.max_hit_points = 20;
        half.hit_points = 10;
        change_monster_type(half, MONS_OGRE, 2);
        // Half of the old maximum must stay at least half of the new one: 10 of 20 becomes 15 or
        // more if the ogre has 30. The integer division rounds the bound down for an odd maximum.
        EXPECT_GE(half.hit_points, half.max_hit_points / 2);
        EXPECT_LE(half.hit_points, half.max_hit_points);
    }
    EXPECT_TRUE(was_printed("The orc evaporates and reforms as an ogre!"));
}

// Draining can leave the maximum at 0 or below; it counts as 1 rather than dividing by it.
TEST_F(monster_type_change, a_drained_maximum_of_zero_or_less_counts_as_one) {
    for (const int maximum : {0, -5}) {
        SCOPED_TRACE(maximum);
        monsters& m = make(0, MONS_ORC, cell, BEH_SEEK);
        // Overwritten after make, and both values are set by hand so that the share is 0 out of a
        // maximum counted as 1.
        m.max_hit_points = maximum;
        m.hit_points = 0;
        ASSERT_TRUE(change_monster_type(m, MONS_OGRE, 2));
        EXPECT_GE(m.hit_points, 0);
        EXPECT_LE(m.hit_points, m.max_hit_points);
    }
}

TEST_F(monster_type_change, a_type_that_cannot_live_on_the_cell_is_refused) {
    set_feature(hex_pos(cell), feat_deep_water);
    monsters& m = make(0, MONS_GIANT_BAT, cell, BEH_SEEK);
    EXPECT_FALSE(valid_polymorph_target(m, MONS_ORC));
    // True does not mean that the type changed. The refused change still returns true and prints a
    // message, so the type has to be read to learn the outcome.
    EXPECT_TRUE(change_monster_type(m, MONS_ORC, 2));
    EXPECT_EQ(m.type, MONS_GIANT_BAT);
    EXPECT_EQ(printed_messages(), std::vector<std::string>{"The giant bat looks momentarily different."});
}

TEST_F(monster_type_change, kinds_that_never_come_of_a_polymorph_are_refused) {
    monsters& m = make(0, MONS_ORC, cell, BEH_SEEK);
    // The orc's own type is in the list too: turning into what it already is does not count as a
    // change.
    for (const int type : {MONS_ORC, MONS_SHAPESHIFTER, MONS_ROYAL_JELLY, MONS_SMALL_ZOMBIE, MONS_PLAYER_GHOST,
                           MONS_SILVER_STATUE})
        EXPECT_FALSE(valid_polymorph_target(m, type)) << type;
    // The same orc may become an ogre, which shows that the refusals above come from the types and
    // not from the monster or its cell.
    EXPECT_TRUE(valid_polymorph_target(m, MONS_OGRE));
}

TEST_F(monster_type_change, a_random_change_picks_a_valid_new_type) {
    for (int run = 0; run < 10; ++run) {
        monsters& m = make(0, MONS_ORC, cell, BEH_SEEK);
        change_monster_type(m, RANDOM_MONSTER, 2);
        // Over ten runs the random pick must never land on the old type, and the monster must come
        // out with at least one hit point.
        EXPECT_NE(m.type, MONS_ORC);
        EXPECT_GE(m.type, 0);
        EXPECT_GE(m.hit_points, 1);
    }
}

TEST_F(monster_type_change, a_large_new_shape_tears_the_net_and_a_small_one_stays_held) {
    monsters& m = make(0, MONS_ORC, cell, BEH_SEEK);
    net_over(m);
    // Size 6 is where a shape becomes too large for the net. Asserting the sizes first makes a
    // change in the monster table fail here, and not as a puzzling net error below.
    ASSERT_GE(monster_record(MONS_HILL_GIANT)->size, 6);
    change_monster_type(m, MONS_HILL_GIANT, 2);
    EXPECT_TRUE(was_printed("The net rips apart, and the hill giant comes free!"));
    // Tearing undoes both halves of what net_over set up: the net is gone from the cell and the
    // monster is no longer held.
    EXPECT_EQ(find_net_at(cell.x, cell.y, false), NO_ITEM);
    EXPECT_FALSE(monster_has_enchantment(m, ench_held));

    monsters& small = make(1, MONS_ORC, coord_def(58, 55), BEH_SEEK);
    net_over(small);
    ASSERT_LT(monster_record(MONS_GOBLIN)->size, 6);
    change_monster_type(small, MONS_GOBLIN, 2);
    EXPECT_TRUE(monster_has_enchantment(small, ench_held));
    EXPECT_NE(find_net_at(58, 55, true), NO_ITEM);
}

TEST_F(monster_type_change, the_hit_dice_windows_follow_their_kinds) {
    // Each kind is tested at the last accepted value and the first refused one on both sides. From
    // 10 hit dice with a relax of 10, kind 0 accepts 5 to 22, kind 1 accepts 2 to 20 and kind 2
    // accepts 0 to 25.
    const struct {
        int kind, old_hd, new_hd, relax;
        bool mismatch;
    } cases[] = {
        {0, 10, 5, 10, false}, {0, 10, 4, 10, true}, {0, 10, 22, 10, false}, {0, 10, 23, 10, true},
        {1, 10, 2, 10, false}, {1, 10, 1, 10, true}, {1, 10, 20, 10, false}, {1, 10, 21, 10, true},
        {2, 10, 0, 10, false}, {2, 10, -1, 10, true}, {2, 10, 25, 10, false}, {2, 10, 26, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.new_hd));
        EXPECT_EQ(polymorph_hit_dice_mismatch(c.kind, c.old_hd, c.new_hd, c.relax), c.mismatch);
    }
}

}  // namespace
