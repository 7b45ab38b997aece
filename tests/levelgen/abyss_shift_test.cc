// The Abyss kept round the player: the shift moves the disc round the player to the anchor with everything on it, and relocation finds a cell or makes a new area.
#include "levelgen/abyss_shift.h"

#include <gtest/gtest.h>

#include "../support/view_level.h"
#include "world/cloud.h"
#include "core/hex_region.h"
#include "world/level_state.h"
#include "core/place.h"
#include "levelgen/abyss_terrain.h"
#include "world/player.h"

namespace {

class abyss_shift : public view_level {
public:
    using view_level::make;
    void SetUp() override {
        view_level::SetUp();
        you.level_type = LEVEL_ABYSS;
        for (int x = 5; x <= 106; ++x)
            for (int y = 5; y <= 106; ++y)
                set_feature(hex_pos(x, y), (x * 7 + y * 3) % 5 == 0 ? feat_rock : feat_floor);
        current_level.cloud_grid.init(NO_CLOUD);
        for (cloud_record& c : current_level.cloud_table)
            c = cloud_record{0, 0, 0, 0, 2};
    }
    static void put_item(int index, const coord_def& cell) {
        item_record& item = current_level.items[index];
        item.item_class = ICLASS_WEAPON;
        item.quantity = 1;
        item.x = static_cast<short>(cell.x);
        item.y = static_cast<short>(cell.y);
        item.link = NO_ITEM;
        current_level.item_grid(cell) = index;
    }
    static void put_cloud(int index, const coord_def& cell) {
        current_level.cloud_table[index] = cloud_record{cell.x, cell.y, 1, 100, 0};
        current_level.cloud_grid(cell) = static_cast<unsigned char>(index);
        ++current_level.cloud_count;
    }
};

// The kept disc, with a monster, an item and a cloud on it, lands round the anchor.
void check_shift_from(const coord_def& player) {
    {
        you.grid_pos = player;
        ASSERT_TRUE(abyss_needs_shift(player));
        const hex_pos p(player);
        const hex_vec monster_offset(3, -2), item_offset(-4, 1), cloud_offset(0, 10);
        abyss_shift::make(0, 5, (p + monster_offset).cell);
        abyss_shift::put_item(0, (p + item_offset).cell);
        abyss_shift::put_cloud(0, (p + cloud_offset).cell);
        level_state before = current_level;

        abyss_shift_area();

        EXPECT_EQ(you.grid_pos, abyss_anchor);
        const hex_pos a(abyss_anchor);
        int same = 0, cells = 0;
        for (const hex_vec& v : hex_disc(10)) {
            ++cells;
            same += current_level.feature_grid((a + v).cell) == before.feature_grid((p + v).cell);
        }
        // Only the rare exit gates and altars of the new area may land on the kept disc.
        EXPECT_GE(same, cells - 2);
        const monsters& m = current_level.mons[0];
        ASSERT_TRUE(m.is_alive());
        EXPECT_EQ(m.position(), (a + monster_offset).cell);
        EXPECT_EQ(current_level.monster_grid(m.position()), 0);
        const coord_def item_cell = (a + item_offset).cell;
        EXPECT_EQ(current_level.item_grid(item_cell), 0);
        EXPECT_EQ(coord_def(current_level.items[0].x, current_level.items[0].y), item_cell);
        const coord_def cloud_cell = (a + cloud_offset).cell;
        EXPECT_EQ(current_level.cloud_grid(cloud_cell), 0);
        EXPECT_EQ(coord_def(current_level.cloud_table[0].x, current_level.cloud_table[0].y),
                  cloud_cell);
        for (int i = 0; i < MAX_MONSTERS; ++i) {
            if (current_level.mons[i].is_alive()) {
                EXPECT_EQ(current_level.monster_grid(current_level.mons[i].position()), i);
            }
        }
    }
}

// 20 cells north of the anchor the two discs share cells along their edge.
TEST_F(abyss_shift, the_disc_round_the_player_moves_to_the_anchor_also_where_the_discs_meet) {
    check_shift_from(coord_def(45, 15));
}

TEST_F(abyss_shift, the_disc_round_the_player_moves_to_the_anchor_from_the_east_edge) {
    check_shift_from(coord_def(100, 60));
}

TEST_F(abyss_shift, ground_outside_the_disc_is_lost) {
    you.grid_pos = coord_def(45, 15);
    make(1, 5, coord_def(45, 40));
    put_item(1, coord_def(70, 70));
    put_cloud(1, coord_def(60, 60));
    abyss_shift_area();
    EXPECT_FALSE(current_level.items[1].item_class != ICLASS_NONE &&
                 current_level.items[1].x == 70 && current_level.items[1].y == 70);
    EXPECT_EQ(current_level.cloud_table[1].type, 0);
    EXPECT_NE(current_level.mons[1].position(), coord_def(45, 40));
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(current_level.feature_grid[x][50], feat_floor) << "the rim stays";
}

TEST_F(abyss_shift, relocation_takes_a_free_cell_or_makes_a_new_area) {
    abyss_relocate_player(false);
    const int f = current_level.feature_grid(you.grid_pos);
    EXPECT_TRUE(f == feat_floor || f == feat_shallow);
    EXPECT_GE(you.grid_pos.x, 16);
    EXPECT_LE(you.grid_pos.x, 95);

    current_level.feature_grid.init(dungeon_feature_type{feat_rock});
    put_item(2, coord_def(30, 30));
    make(2, 5, coord_def(60, 60));
    abyss_relocate_player(false);
    EXPECT_EQ(you.grid_pos, abyss_anchor);
    EXPECT_EQ(current_level.feature_grid(abyss_anchor), feat_floor);
    // The slot may hold an item of the new area, never the old one where it lay.
    const item_record& old_item = current_level.items[2];
    EXPECT_FALSE(old_item.item_class == ICLASS_WEAPON && old_item.x == 30 && old_item.y == 30);
    EXPECT_FALSE(current_level.mons[2].is_alive());
}

}  // namespace
