// What the travel cache learns when the player takes a staircase.
#pragma once

#include "core/place.h"

// The level left and the square the staircase stood on.
struct stair_departure {
    bool ordinary = false;
    level_id id;
    coord_def cell{-1, -1};
};

// Before the player leaves: on an ordinary level its record is brought up to date.
stair_departure note_stair_taken();
// After the arrival: the new ordinary level's record is brought up to date, and when both
// levels are ordinary the staircase is recorded both ways, certain from the old level and a
// guess back from the arrival square. Without a cell the old record learns only the level.
void record_stair_both_ways(const stair_departure& from, bool arrival_without_cell);
