// The fix-ups after a cell's feature changes in play, and the nearest-cell search they use.
#include "player/terrain_change.h"

#include <vector>

#include "magic/translocations.h"
#include "world/level_state.h"
#include "player/player_surroundings.h"
#include "items/item_chains.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/level_item_removal.h"
#include "items/level_items.h"
#include "leveldesign/dungeon_events.h"
#include "names/feature_names.h"
#include "world/monster.h"
#include "monsters/monster_teleport.h"
#include "monsters/monster_terrain_effects.h"
#include "world/player.h"
#include "player/square_move.h"
#include "world/terrain_features.h"
#include "travel/level_identity.h"
#include "names/travel_terrain.h"
#include "ui/message.h"
#include "travel/dungeon_overview.h"
#include "world/sight.h"

namespace {

constexpr int kill_credit_misc = 6;

int feature_at(const coord_def& cell) { return current_level.feature_grid(cell); }

// The features on which items cannot stay lying; the opposite need, a cell to move them to, is
// is_safe_item_square.
bool swallows_items(int feature) {
    return feature_is_solid(feature) || feature_is_lava_or_deep_water(feature);
}

// Shops are found by their coordinates, so the record has to follow the feature, or the moved
// entrance would have no shop at its cell.
void move_shop_record(const coord_def& from, const coord_def& to) {
    for (shop_record& shop : current_level.shops)
        if (shop.type != SHOP_NONE && shop.x == from.x && shop.y == from.y) {
            shop.x = static_cast<unsigned char>(to.x);
            shop.y = static_cast<unsigned char>(to.y);
            return;
        }
}

}  // namespace

// Breadth first, ring by ring: a target two cells away is found only after the reachable
// neighbours have been rejected. The start never counts as a find. A null passable lets the search
// cross every cell in bounds.
coord_def find_nearest_position(const coord_def& start, cell_test target, cell_test passable) {
    std::vector<bool> visited(static_cast<std::size_t>(hex_array_size * hex_array_size), false);
    // The grid is flattened as x * hex_array_size + y. std::vector<bool> has no plain bool& to
    // give, so its proxy type is returned, which lets mark be assigned to.
    const auto mark = [&](const coord_def& c) -> std::vector<bool>::reference {
        return visited[static_cast<std::size_t>(c.x * hex_array_size + c.y)];
    };
    std::vector<coord_def> current{start};
    std::vector<coord_def> next;
    while (!current.empty()) {
        for (const coord_def& q : current) {
            // A cell queued twice is looked at once: its second turn could only queue again
            // what its first queued, and the copies would multiply ring by ring.
            if (mark(q))
                continue;
            if (!(q == start) && target(q))
                return q;
            mark(q) = true;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const coord_def n(q.x + dx, q.y + dy);
                    // passable also filters the targets: a cell that fails it is never queued and
                    // so never tested.
                    if ((dx == 0 && dy == 0) || !in_bounds(n) || mark(n) || (passable && !passable(n)))
                        continue;
                    next.push_back(n);
                }
        }
        current.swap(next);
        next.clear();
    }
    // Stands for nothing found; both callers here check the result with in_bounds before using it.
    return coord_def(0, 0);
}

// Cells with listeners are passed over, so listeners moved along with a feature do not join others
// already there.
bool is_free_floor_square(const coord_def& cell) {
    return feature_at(cell) == feat::floor && !dungeon_events.has_listeners_at(cell);
}

bool is_safe_item_square(const coord_def& cell) {
    const int feature = feature_at(cell);
    return feature_is_traversable(feature) && !feature_is_lava_or_deep_water(feature);
}

// True says that the cell held something worth moving, not that a free cell was found. The old
// cell keeps its feature, which the caller then overwrites.
bool relocate_special_feature(const coord_def& pos) {
    const int feature = feature_at(pos);
    if (!feature_is_notable(feature) && current_level.markers.get_markers_at(pos).empty())
        return false;
    const coord_def d = find_nearest_position(pos, is_free_floor_square, nullptr);
    if (in_bounds(d) && !(d == pos)) {
        current_level.feature_grid(d) = static_cast<dungeon_feature_type>(feature);
        if (feature == feat::enter_shop)
            move_shop_record(pos, d);
        current_level.markers.move(pos, d);
        dungeon_events.move_listeners(pos, d);
    }
    return true;
}

// False leaves the item where it was, when no fitting cell exists.
bool relocate_item(const coord_def& pos, int item) {
    const coord_def d = find_nearest_position(pos, is_safe_item_square, nullptr);
    if (!in_bounds(d) || d == pos)
        return false;
    return move_item_to_grid(item, d.x, d.y);
}

void update_items_on_changed_square(const coord_def& pos, bool keep_all) {
    const int feature = feature_at(pos);
    if (!swallows_items(feature))
        return;
    bool lost = false;
    for_each_cell_item(pos.x, pos.y, [&](int index) {
        // Critical items are moved even when the caller does not ask to keep items; the rest are
        // then destroyed.
        if (keep_all || item_is_critical(current_level.items[index])) {
            relocate_item(pos, index);
        } else {
            destroy_level_item(index, false);
            lost = true;
        }
    });
    // One sound however many items went, and none when all were moved.
    if (lost && hearing_possible(pos))
        mpr(splash_sound(feature), MSGCH_SOUND);
}

void update_monster_on_changed_square(const coord_def& pos) {
    const int index = current_level.monster_grid(pos);
    // The index is checked before it reaches the monster array.
    if (index == NO_MONSTER || index >= MAX_MONSTERS)
        return;
    monsters& monster = current_level.mons[index];
    if (feature_is_solid(feature_at(pos)))
        teleport_monster(monster, true, false);
    else
        monster_fall_in_pool(monster, kill_credit_misc, NO_MONSTER);
}

// A new_feature of 0 means that the grid already holds the change and only the fix-ups are wanted:
// items first, then the player, then the monster, each judged by the feature now on the cell.
void on_terrain_changed(const coord_def& pos, int new_feature, bool affect_player,
                        bool preserve_features, bool keep_items) {
    if (new_feature != 0) {
        // Must run before the grid is written, because it reads the old feature from the cell.
        if (preserve_features)
            relocate_special_feature(pos);
        forget_overview_entry(level_pos(current_level_id(), pos));
        current_level.feature_grid(pos) = static_cast<dungeon_feature_type>(new_feature);
        current_level.colour_grid(pos) = 0;
        if (feature_is_notable(new_feature) && see_grid(pos.x, pos.y))
            seen_notable_feature(new_feature, pos.x, pos.y);
    }
    update_items_on_changed_square(pos, keep_items);
    if (affect_player && you.grid_pos == pos) {
        // Asks the grid rather than new_feature, which may be 0.
        if (feature_is_solid(feature_at(pos))) {
            random_teleport(true, false);
        } else if (!you.is_airborne()) {
            // Passed as displaced, so no questions are asked, and a fall may shift the player to a
            // neighbouring cell.
            move_player_to_square(pos.x, pos.y, false, true, false);
        }
    }
    update_monster_on_changed_square(pos);
}
