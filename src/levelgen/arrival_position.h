// Where the player arrives on a level: by hatch, arch, labyrinth entrance, branch exit or stairs.
#pragma once

#include "core/hex_geometry.h"

// The floor cell nearest origin (squared storage distance) among those visited; the first
// wins a tie.
struct nearest_floor_finder {
    coord_def origin;
    coord_def best;
    int best_distance = -1;  // -1 none yet

    void operator()(const coord_def& cell);
};

// The floor cell nearest the player's cell that is reachable from a stone staircase without
// special movement; (0, 0) when none.
coord_def hatch_arrival_cell();
// The cell of the first feature marker (store order) holding the feature; (0, 0) when none.
coord_def find_feature_marker(int feature);
coord_def find_labyrinth_marker();
// The cell where the player arrives by the stair feature; with closest the candidates
// nearest the player's cell win, else they are chosen uniformly. (0, 0) when none exists.
coord_def find_arrival_position(int stair_feature, bool closest);
