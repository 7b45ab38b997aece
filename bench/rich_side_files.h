// The stash tracker and the travel cache of a long game, for the benchmarks of their side files.
#pragma once

#include "../tests/support/rich_character.h"
#include "travel/stash_store.h"
#include "travel/travel_cache.h"

namespace {

// What a rich game keeps in the stash and travel cache side files: ten levels of 50 piles and
// 3 stocked shops, and ten levels of ten staircases.
inline void fill_stashes_and_travel_cache() {
    for (int depth = 1; depth <= 10; ++depth) {
        const level_id id(BRANCH_DUNGEON, depth, LEVEL_DUNGEON);
        level_stashes level;
        level.place = id;
        for (int i = 0; i < 50; ++i) {
            stash_record record;
            record.x = static_cast<unsigned char>(10 + i);
            record.y = static_cast<unsigned char>(20 + depth);
            record.abs_pos = record.y * 112 + record.x;
            record.items.assign(3, rich_pack_item(ICLASS_POTION, i % 10, 2, "bench"));
            level.stashes.emplace(record.abs_pos, record);
        }
        for (int i = 0; i < 3; ++i) {
            shop_info shop;
            shop.x = 70 + i;
            shop.y = 40;
            shop.name = "Bench's General Store";
            shop.visited = true;
            for (int j = 0; j < 10; ++j)
                shop.add_item(rich_pack_item(ICLASS_SCROLL, j, 1, ""), 100 + j);
            level.shops.push_back(shop);
        }
        stash_tracker.store(level);
        level_travel_info& record = travel_cache.get_level_info(id);
        for (int i = 0; i < 10; ++i) {
            stair_info stair;
            stair.position = coord_def(20 + i * 5, 30);
            stair.destination = level_pos(level_id(BRANCH_DUNGEON, depth + 1, LEVEL_DUNGEON), coord_def(40, 40 + i));
            record.stairs.push_back(stair);
        }
        record.stair_distances.assign(100, 25);
    }
}

}  // namespace
