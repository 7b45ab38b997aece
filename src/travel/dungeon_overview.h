// The dungeon overview: where the player has seen branch entrances, altars, shops and
// portals on ordinary levels, its screen and its part of the saved game.
#pragma once

#include <map>
#include <string>

#include "core/place.h"
#include "travel/level_identity.h"

struct tag_cursor;

// Branch number -> the level on which its entrance was seen.
extern std::map<int, level_id> overview_branch_stairs;
// Cell -> shop type 0 to 11.
extern std::map<level_pos, int> overview_shops;
// Cell -> god 1 to 14.
extern std::map<level_pos, int> overview_altars;
// Cell -> portal kind 1 labyrinth, 2 Hell, 3 Abyss, 4 Pandemonium.
extern std::map<level_pos, int> overview_portals;
// Empties the four maps, as at program start.
void reset_dungeon_overview();

// A notable feature was drawn or appeared in view at a storage cell of the current level;
// recorded only on ordinary levels.
void seen_notable_feature(int feature, int x, int y);
// Forgets what the overview knew of the cell (before its terrain changes); true when
// something was removed.
bool forget_overview_entry(const level_pos& where);
// Some recorded portal leads through this feature.
bool portal_feature_known(int feature);

// The branch a branch staircase (110-126, 92-95) leads to; -1 for any other feature.
int branch_of_stairs(int feature);

// The overview as colour-tagged text; the travel hints only while the game runs.
std::string dungeon_overview_text();
// The "O" screen.
void show_dungeon_overview();

// The four maps in the game-wide chunk: a long count, then the entries in key order.
void marshall_dungeon_overview(tag_cursor& cursor);
// Replaces the maps by what the chunk holds; an error text (and empty maps) for a count or
// value the chunk cannot hold, empty on success.
std::string unmarshall_dungeon_overview(tag_cursor& cursor);
