// The tests that decide whether travel may path through or step on a square, the trap under
// a square, and the player's side of the terrain table.
#pragma once

#include <string>
#include <vector>

#include "core/hex_geometry.h"

struct level_stashes;

// Unknown terrain (unless ignore_knowledge), an immobile blocker (unless ignore_blockers), an
// exclusion or impassable terrain make a square unsafe; a changed door answers by whether its
// memory differs from what it shows; with ignore_blockers a hazard square is safe; a trap is
// safe when the user's "ch_cross_trap" says so.
bool square_is_travel_safe(int x, int y, bool ignore_blockers, bool ignore_knowledge);
bool square_is_travel_safe(const coord_def& c, bool ignore_blockers, bool ignore_knowledge);
// A seen, visible monster that never moves and is no hidden mimic.
bool square_has_immobile_blocker(int x, int y);
// Excluded, lava or water, a trap, or an immobile blocker.
bool square_is_hazard(int x, int y);
// The route's last step: no visible plant or fungus, no trap the user refuses, no harmful cloud.
bool square_is_safe_step(int x, int y);
// One of the eight cells of the array box around it is in bounds and unseen; in greedy explore
// also a square the stash tracker wants visited.
bool square_borders_unexplored(int x, int y);
// A square the stash tracker wants visited, or a seen hidden mimic whose disguise would be
// picked up.
bool square_is_greed_target(level_stashes* stash_info, const coord_def& pos);

// The name of the trap on the square; empty when no trap record lies there.
std::string trap_name_at(int x, int y);
// The trap grid is rebuilt from the level's traps the next time it is asked.
void invalidate_trap_index_grid();

// Moves each altar of the player's god ahead of the earlier altars of other gods; squares
// that are not altars keep their places.
void put_own_altars_first(std::vector<coord_def>& list);

// The levitation lasts and comes from the species or from worn boots.
bool player_levitates_permanently();
// Deep water, lava and mechanical traps passable as the player moves (for_player), or not.
void refresh_travel_terrain(bool for_player);
