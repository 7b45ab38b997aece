// How a secret door looks: as the wall beside it.
#pragma once

// Secret doors are feature 5.
constexpr int FEATURE_SECRET_DOOR = 5;

// The lowest wall feature among the six neighbours of storage cell (x, y), rock wall (1)
// when none is a wall. Neighbours outside the level arrays are skipped.
int secret_door_appearance(int x, int y);
