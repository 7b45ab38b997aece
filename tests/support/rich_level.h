// A level that uses every part of a level file, for the tests and benchmarks of level files.
#pragma once

#include "world/level_state.h"
#include "items/item_chains.h"
#include "leveldesign/plain_map_markers.h"
#include "world/monster_species.h"
#include "item_builder.h"

// A level that uses every part of the file: cells, memory, colours, clouds, shops, markers,
// traps, items on the floor and with a monster, monsters with enchantments and a ghost.
inline void make_rich_level() {
    // The whole grids are filled first, since init would wipe any single cell set before it. The
    // monster, item and shop slots not named below are left as they were.
    current_level.feature_grid.init(dungeon_feature_type{1});
    current_level.monster_grid.init(NO_MONSTER);
    current_level.item_grid.init(NO_ITEM);
    current_level.cloud_grid.init(NO_CLOUD);
    // A patch of 20 by 10 cells, x 10 to 29 and y 10 to 19. The remembered values depend on the
    // position, so cell (12, 13) holds 84 and 13 and exchanged axes would show.
    for (int x = 10; x < 30; ++x)
        for (int y = 10; y < 20; ++y) {
            current_level.feature_grid[x][y] = dungeon_feature_type{67};
            current_level.map_memory[x][y] = map_memory_cell{static_cast<unsigned short>(x * 7), 0x12,
                                                             static_cast<unsigned short>(y)};
        }
    current_level.feature_grid[111][111] = dungeon_feature_type{210};
    current_level.colour_grid[12][13] = 5;
    current_level.turns_on_level = 4321;

    // The cloud is stated three times, and these must agree: its record names the cell, the grid
    // names slot 3 and the count is 1.
    current_level.cloud_table[3] = cloud_record{12, 14, 8, 300, 1};
    current_level.cloud_grid[12][14] = 3;
    current_level.cloud_count = 1;

    shop_record& shop = current_level.shops[2];
    shop = shop_record{20, 15, 13, SHOP_WAND, 9, {7, 8, 9}};
    // The marker sits on the shop's own cell.
    current_level.markers.add(new map_feature_marker(coord_def(20, 15), dungeon_feature_type{98}));

    current_level.traps[4] = trap_record{22, 11, 3};

    item_record dagger = make_item(ICLASS_WEAPON, 1, {IFLAG_KIND_KNOWN, 2, -1, 6});
    // Only the position is set here; the item grid is not written by hand for the dagger.
    dagger.x = 14;
    dagger.y = 12;
    dagger.inscription = "sharp";
    dagger.origin_place = 0x0105;
    current_level.items[7] = dagger;
    item_record carried = make_item(ICLASS_POTION, 3);
    carried.quantity = 4;
    // The potions get no floor position: slot 8 is reached through the orc's inventory below.
    current_level.items[8] = carried;

    monsters& orc = current_level.mons[5];
    orc.type = 52;
    orc.hit_points = 11;
    orc.max_hit_points = 15;
    orc.hit_dice = 3;
    orc.speed = 10;
    orc.energy = 77;
    orc.x = 16;
    orc.y = 12;
    orc.target_x = 20;
    orc.target_y = 11;
    orc.flags = MF_SEEN | MF_FOLLOWS_PLAYER;
    orc.experience = 1234;
    orc.inventory[MSLOT_POTION] = 8;
    orc.spells[2] = 17;
    orc.attitude = ATT_NEUTRAL;
    orc.foe = 9;
    // The kind is both the key and part of the value, so the two must match.
    orc.enchantments[ench_haste] = monster_enchantment(ench_haste, 2, ench_source_player, 40);
    orc.enchantments[ench_poison] = monster_enchantment(ench_poison, 1, ench_source_ally, 15);
    // The grid has to name slot 5 at the same cell as the orc's x and y; the ghost's slot 9
    // follows the same rule.
    current_level.monster_grid[16][12] = 5;

    monsters& ghost = current_level.mons[9];
    ghost.type = MONS_PLAYER_GHOST;
    ghost.hit_points = ghost.max_hit_points = 60;
    ghost.speed = 10;
    ghost.x = 25;
    ghost.y = 18;
    ghost_record record;
    record.name = "Wanda";
    record.values[GVAL_DAMAGE] = 33;
    ghost.ghost.set(record);
    current_level.monster_grid[25][18] = 9;

    current_level.pandemonium_monsters[3] = 77;
    // Comes last because the chains depend on the items and positions set above.
    rebuild_item_chains();
}

