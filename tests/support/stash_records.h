// Records of the stash tracker made by hand: piles on cells of a level and the levels that
// hold them, put straight into stash_tracker.
#pragma once

#include <utility>
#include <vector>

#include "core/place.h"
#include "travel/stash_store.h"

inline level_id dungeon_level(int depth) { return level_id(BRANCH_DUNGEON, depth, LEVEL_DUNGEON); }

// A pile of the items on the cell, as last seen.
inline stash_record stash_pile(int x, int y, std::vector<item_record> items, bool verified = true) {
    stash_record record;
    record.x = static_cast<unsigned char>(x);
    record.y = static_cast<unsigned char>(y);
    record.abs_pos = y * hex_array_size + x;
    record.items = std::move(items);
    record.verified = verified;
    return record;
}

// The tracker's record of the level, made empty when missing.
inline level_stashes& tracked_level(const level_id& id) {
    auto& levels = const_cast<stash_store::level_map&>(stash_tracker.all_levels());
    level_stashes& level = levels[id];
    level.place = id;
    return level;
}

inline void track_pile(const level_id& id, stash_record record) {
    tracked_level(id).stashes.emplace(record.abs_pos, std::move(record));
}
