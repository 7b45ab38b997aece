// Caves dug by a simulation: diggers run downhill from each staircase through rock of varying hardness, and liquid pools in the basins.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/fixed_array.h"
#include "core/hex_geometry.h"
#include "names/dungeon_feature.h"

using cave_grid = FixedArray<std::uint16_t, hex_array_size, hex_array_size>;

// Most passes of the digging, most steps of a pour and most cells a basin search takes
// before the try is vetoed.
constexpr int cave_dig_pass_limit = 1000000;
constexpr int cave_pour_step_limit = 100000;
constexpr int cave_basin_cell_limit = 1000000;

struct cave_digger {
    hex_pos pos;
    hex_vec drift;  // the movement built up over several passes
    bool stopped = false;
};

// A staircase and its diggers. Its position is drawn round point within radius, inside the
// margin-6 hexagon; the try is vetoed when no draw lands there.
struct cave_source {
    hex_pos pos;
    dungeon_feature_type start_feature{};
    dungeon_feature_type done_feature{};
    int stop_chance = 200;  // one in this many: a digger stops after a marked move
    int max_diggers = 6;
    bool done = false;
    std::vector<cave_digger> diggers;

    cave_source(const hex_pos& point, int radius, dungeon_feature_type start,
                dungeon_feature_type finish);
};

// The settings, drawn in member order, and the grids of one build.
struct cave_params {
    int spawn_period = 20;
    std::uint16_t initial_height = 80;
    int base_hardness;
    int hardness_spread;
    int erosion_chance;
    int wander;
    int blob_count;
    int shell_radius;
    cave_grid height;
    cave_grid crowd;  // diggers standing in a cell; later, liquid depth
    cave_grid hardness;
    std::vector<cave_source>& sources;

    explicit cave_params(std::vector<cave_source>& sources_);
    // The level of a cell: height and crowd.
    int level(const hex_pos& p) const { return height(p) + crowd(p); }
};

// The whole layout: three staircase pairs, sometimes escape hatches, sometimes liquid.
void build_hex_caves(int level_number, bool no_liquid);

// Hardness within 49 of the centre: noise, blobs of soft or hard rock, shells round the
// sources with one opening, and a harder border.
void setup_cave_hardness(cave_params& p);
// Runs passes until every source has completed; vetoes the try past cave_dig_pass_limit.
void dig_hex_caves(cave_params& p);
// Pours volume units of liquid at a random floor point; it runs downhill and fills basins.
// Cells that held deep_threshold units or more become deep, the others shallow.
void pour_hex_liquid(cave_params& p, int volume, dungeon_feature_type shallow,
                     dungeon_feature_type deep, int deep_threshold);
// Adds to the walker's drift a step to a clearly lower neighbour, or (one time in wander + 1,
// or when none is lower) a random step, zero when wander is 0; only while |drift| stays within
// max_drift.
void choose_downhill_step(cave_digger& walker, int wander, int max_drift, const cave_grid& height,
                          const cave_grid& crowd);
