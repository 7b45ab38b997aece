/*
 * Calls map_surroundings around the player and checks what it leaves in map memory, what it
 * returns and what it prints, for a small radius, a block of rock and places where mapping can
 * fail.
 */
#include "view/magic_mapping.h"

#include <gtest/gtest.h>

#include "../support/view_level.h"
#include "world/level_state.h"
#include "core/place.h"
#include "world/player.h"
#include "names/species.h"
#include "world/map_memory.h"

namespace {

using magic_mapping = view_level;

bool mapped(const hex_pos& p) { return map_memory_object(p.cell.x, p.cell.y) != 0; }

TEST_F(magic_mapping, a_small_radius_maps_as_five_and_the_inner_part_whole) {
    const hex_pos p = player_pos();
    EXPECT_TRUE(map_surroundings(3, 100, false, false));
    EXPECT_EQ(message_log(), "0:You feel aware of your surroundings.");
    // r70 of 5 is 3: every cell within 3 is mapped, as magic-mapped; nothing beyond 5.
    for (const hex_vec& v : hex_disc(3)) {
        EXPECT_TRUE(mapped(p + v));
        EXPECT_TRUE(current_level.map_memory((p + v).cell).flags & MAP_MAGIC_MAPPED);
    }
    for (const hex_vec& v : hex_ring(6, 0))
        EXPECT_FALSE(mapped(p + v));
}

TEST_F(magic_mapping, walls_show_only_beside_open_cells) {
    const hex_pos p = player_pos();
    for (const hex_vec& v : hex_disc(2))
        set_feature(p + hex_dir_east * 4 + v, feat_rock);
    // The block spans 2 to 6 cells east and 70 percent of 10 is 7, so it lies in the part that is
    // mapped whole and no cell is missing by chance. The third argument keeps the message back.
    map_surroundings(10, 100, true, false);
    // The rock next to the floor is mapped, the rock inside the block is not.
    EXPECT_TRUE(mapped(p + hex_dir_east * 2));
    // One step from the block's centre, so its six neighbours are rock too.
    EXPECT_FALSE(mapped(p + hex_dir_east * 3));
    EXPECT_FALSE(mapped(p + hex_dir_east * 4));
    EXPECT_EQ(message_log(), "");
}

TEST_F(magic_mapping, labyrinths_and_the_abyss_disorient_all_but_minotaurs) {
    const struct {
        int level_type, species;
        // maps is the expected return value and also picks the message. A minotaur keeps its
        // bearings in the labyrinth but not in the abyss, and force overrides the abyss even for a
        // human.
        bool force, maps;
    } rows[] = {{LEVEL_LABYRINTH, SPECIES_HUMAN, false, false},
                {LEVEL_LABYRINTH, SPECIES_MINOTAUR, false, true},
                {LEVEL_ABYSS, SPECIES_MINOTAUR, false, false},
                {LEVEL_ABYSS, SPECIES_HUMAN, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.level_type << " " << row.species << " " << row.force);
        messages.history.clear();
        you.level_type = row.level_type;
        you.species = row.species;
        EXPECT_EQ(map_surroundings(5, 100, false, row.force), row.maps);
        EXPECT_EQ(message_log(), row.maps ? "0:You feel aware of your surroundings."
                                          : "0:You feel momentarily disoriented.");
    }
}

}  // namespace
