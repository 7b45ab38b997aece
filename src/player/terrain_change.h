// The fix-ups after a cell's feature changes in play, and the nearest-cell search they use.
#pragma once

#include "core/hex_geometry.h"

using cell_test = bool (*)(const coord_def& cell);

// The first cell other than start passing target, found ring by ring over the eight storage
// neighbours, never within 2 cells of an edge and only through cells passable accepts (all
// when null); (0, 0) when none.
coord_def find_nearest_position(const coord_def& start, cell_test target, cell_test passable);

// Floor (67) without a dungeon-event listener.
bool is_free_floor_square(const coord_def& cell);
// Traversable for travel, and neither lava nor deep water.
bool is_safe_item_square(const coord_def& cell);

// A notable feature or any marker on pos moves to the nearest free floor: the feature, a shop's
// record, the markers and the event listeners. True when pos held something special.
bool relocate_special_feature(const coord_def& pos);
// Moves the floor item onto the nearest safe cell, merging with an equal stack; false when
// there is none.
bool relocate_item(const coord_def& pos, int item);
// On a cell turned solid, lava or deep water: the Orb, runes (and everything, with keep_all)
// move aside, the rest is lost with the splash the player may hear.
void update_items_on_changed_square(const coord_def& pos, bool keep_all);
// A monster on a cell turned solid is teleported; one on lava or deep water may fall in.
void update_monster_on_changed_square(const coord_def& pos);

// After the feature of pos changes (new_feature 0: only the items, player and monster fix-ups).
void on_terrain_changed(const coord_def& pos, int new_feature, bool affect_player,
                        bool preserve_features, bool keep_items);
