// Clouds on the cells of the current level.
#pragma once

constexpr int MAX_CLOUDS = 180;
// Names no cloud in the level's cloud grid.
constexpr int NO_CLOUD = 181;

// One slot of the level's cloud table; a plain record, left as it is when built.
// TODO: the cloud types and the operations on clouds (place, delete, age, spread, ...).
struct cloud_record {
    int x;
    int y;
    int type;   // 0 a free slot
    int decay;  // remaining life in tenths of a turn
    int owner;  // 0 the player, 1 a friendly monster, 2 anyone else (also a free slot)
};
