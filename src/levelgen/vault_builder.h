// Putting a chosen map on the level: level vaults with the level built round them, minivaults at free spots, and vaults by tag.
#pragma once

#include <string>

#include "core/hex_geometry.h"

struct vault_placement;

// The bounds of the searches that would otherwise run until they find a cell; past them the
// try is vetoed.
constexpr int missing_stairs_draws = 10000;
constexpr int minivault_place_attempts = 600;

// Fits the map and applies its glyphs (rune glyphs become entry_feature unless it is -1).
// where, inside the array's interior, asks for the origin. Unless build_only or the map
// encompasses the level, the level is built round it and missing staircases are added.
// generating_level off: the player is on the level, and each cell changes as terrain does in
// play. False, the level unchanged, when the map does not fit.
bool build_vaults(int level_number, int map_index, int entry_feature, bool build_only, bool check_collisions,
                  bool generating_level, bool clobber, bool no_exits, const coord_def& where);

// A minivault centred on where when it is in bounds, else at a free spot that touches the
// level; its exits are joined to floor elsewhere. False, the level unchanged, when no spot is found.
bool build_minivaults(int level_number, int map_index, bool generating_level, bool clobber, bool no_exits,
                      const coord_def& where);

// A vault placed alone, its exits joined to floor elsewhere.
bool build_secondary_vault(int level_number, int map_index, int entry_feature, bool generating_level, bool clobber,
                           bool no_exits, const coord_def& where);
// A level vault with the tag that suits the depth, as a secondary vault; false when none.
bool build_tagged_vault(int entry_feature, const std::string& tag, int level_number);

// With its local (0, 0) at origin, the placement's non-blank cells lie on the level and are
// free for a minivault: no mask, item or monster, and floor, rock or a door (water too for a
// map tagged "water_ok"). Always true with clobber.
bool minivault_fits_at(const vault_placement& placement, const hex_pos& origin, bool clobber);
// Some non-blank cell at origin holds floor or a door, or water for a "water_ok" map.
bool minivault_touches_level(const vault_placement& placement, const hex_pos& origin);
// Up to 600 random origins near the centre; false when none fits and touches.
bool find_minivault_place(const vault_placement& placement, hex_pos& origin, bool clobber);

// The stone staircases (and, one time in two, the hatches) that the level lacks, on floor off
// the region; Dis gets its own set.
void add_missing_stairs(const vault_placement& placement);
