// Jellies splitting in two: where the copy goes, what each half keeps, and when nothing happens.
#include "monsters/monster_split.h"

#include <string>
#include <vector>

#include "../support/printed_messages.h"
#include "../support/monsters_in_view.h"
#include "core/hex_region.h"
#include "monsters/monster_move.h"
#include "world/monster_type_ids.h"

namespace {

constexpr coord_def jelly_cell(57, 53);

class monster_split_test : public monsters_in_view {
protected:
    // Current and maximum hit points are set together, so the halves can be worked out from one
    // known number instead of a random roll.
    static monsters& jelly(int hit_points = 40) {
        monsters& m = make(0, MONS_JELLY, jelly_cell, BEH_SEEK);
        m.hit_points = m.max_hit_points = hit_points;
        return m;
    }
    static int monsters_in_use() {
        int count = 0;
        for (const monsters& m : current_level.mons)
            count += m.type != -1;
        return count;
    }
};

TEST_F(monster_split_test, a_jelly_splits_into_two_halves_on_the_first_free_neighbour) {
    monsters& m = jelly();
    m.experience = 100;
    // The quantity makes item 3 a real item before the jelly is given its index. The copy must not
    // keep that index, or two monsters would hold the same item.
    current_level.items[3].quantity = 1;
    m.inventory[MSLOT_MISCELLANY] = 3;
    ASSERT_TRUE(monster_split(m));
    EXPECT_EQ(m.max_hit_points, 20);
    EXPECT_EQ(m.hit_points, 20);
    EXPECT_EQ(m.experience, 61u);
    // The jelly occupies slot 0, so slot 1 is the first free one and must receive the copy.
    const monsters& copy = current_level.mons[1];
    ASSERT_EQ(copy.type, MONS_JELLY);
    EXPECT_EQ(copy.max_hit_points, 20);
    EXPECT_EQ(copy.hit_points, 20);
    EXPECT_GE(copy.energy, 70);
    EXPECT_LE(copy.energy, 74);
    EXPECT_EQ(copy.inventory[MSLOT_MISCELLANY], NO_ITEM) << "an item keeps one holder";
    EXPECT_EQ(hex_distance(copy.pos(), jelly_cell), 1);
    EXPECT_EQ(current_level.monster_grid(copy.pos()), 1);
    // Comparing the whole list also rules out any further message.
    EXPECT_EQ(printed_messages(), std::vector<std::string>{"The jelly splits in two!"});
}

// Each case sets up a jelly that could split and then takes away a single condition, so a refusal
// can be traced to it.
TEST_F(monster_split_test, without_a_free_neighbour_slot_or_enough_hit_points_nothing_changes) {
    enum blocker { one_hit_point, walled_in, crowded_in, no_slot, not_a_jelly };
    for (const blocker b : {one_hit_point, walled_in, crowded_in, no_slot, not_a_jelly}) {
        SCOPED_TRACE(b);
        // The cases share one level, so terrain, grid and slots are all reset. A wall or rat left
        // from an earlier case would block the split for the wrong reason.
        current_level.feature_grid.init(static_cast<dungeon_feature_type>(feat_floor));
        current_level.monster_grid.init(NO_MONSTER);
        for (monsters& other : current_level.mons)
            other = monsters();
        monsters& m = jelly(b == one_hit_point ? 1 : 40);
        // Only the type is changed after creation; the 40 hit points stay, so they cannot be the
        // cause of the refusal.
        if (b == not_a_jelly)
            m.type = MONS_ORC;
        int slot = 1;
        // The disc includes its centre, which is the jelly's own cell and must be left alone.
        for (const hex_vec& offset : hex_disc(1)) {
            if (offset == hex_zero)
                continue;
            const coord_def cell = (hex_pos(jelly_cell) + offset).cell;
            if (b == walled_in)
                current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(feat_rock);
            else if (b == crowded_in)
                make(slot++, MONS_RAT, cell, BEH_SEEK);
        }
        // The slots are filled by type alone, without grid entries, so the neighbouring cells stay
        // free and only a slot is lacking.
        if (b == no_slot)
            for (int s = 1; s < MAX_MONSTERS; ++s)
                current_level.mons[s].type = MONS_RAT;
        const int in_use = monsters_in_use();
        EXPECT_FALSE(monster_split(m));
        EXPECT_EQ(m.max_hit_points, b == one_hit_point ? 1 : 40);
        EXPECT_EQ(monsters_in_use(), in_use);
        EXPECT_TRUE(printed_messages().empty());
    }
}

TEST_F(monster_split_test, a_jelly_eating_a_door_splits_once_it_reaches_50_hit_points) {
    // Each door adds 5 hit points: 44 becomes 49, then 54, which splits into halves of 27.
    monsters& m = jelly(44);
    monster_eat_door(m);
    EXPECT_EQ(current_level.mons[1].type, -1) << "49 is not yet enough";
    monster_eat_door(m);
    EXPECT_EQ(current_level.mons[1].type, MONS_JELLY);
    EXPECT_EQ(m.max_hit_points, 27);
}

}  // namespace
