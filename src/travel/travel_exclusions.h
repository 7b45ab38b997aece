// Exclusion zones: discs around squares that travel and auto-explore keep out of.
#pragma once

#include <vector>

#include "core/hex_geometry.h"

struct travel_exclusion {
    coord_def position;
    int radius = 0;
};

// The radii the level map cycles through, and the one a new exclusion gets.
constexpr int exclusion_radius_small = 1;
constexpr int exclusion_radius_medium = 4;
constexpr int exclusion_radius_large = 8;
// The largest radius kept; a saved one beyond it is dropped.
constexpr int max_exclusion_radius = 112;

// The exclusions of the level the player is on, in the order they were made.
extern std::vector<travel_exclusion> current_exclusions;
void reset_current_exclusions();

// On the array cells: (dx² + dy²) < radius² × 17 / 16, so radius 1 covers only the centre.
bool exclusion_covers(const travel_exclusion& exclusion, const coord_def& p);
bool excluded_by(const coord_def& p, const std::vector<travel_exclusion>& list);
// Inline: every step of a search asks it, nearly always of an empty list.
inline bool square_is_excluded(const coord_def& p) {
    return !current_exclusions.empty() && excluded_by(p, current_exclusions);
}
// The exclusion centred exactly on p, or null.
const travel_exclusion* find_exclusion(const coord_def& p);
bool is_exclusion_centre(const coord_def& p);

// Not on a labyrinth or in the Abyss; refused silently out of bounds or on unknown terrain.
// On an existing centre a non-zero radius replaces the old one (nothing more) and 0 removes it.
void set_exclusion(const coord_def& p, int radius);
// Removes the exclusion centred on p, or makes one of radius 8.
void toggle_exclusion(const coord_def& p);
// 4 -> 8 -> 1 -> 4 for the exclusion centred on p.
void cycle_exclusion_radius(const coord_def& p);
// Every exclusion of the level, except on a labyrinth or in the Abyss.
void clear_exclusions();
// The travel cache's record of the current ordinary level made to match it.
void update_current_level_info();
