// Bringing the player's strength, dexterity or intelligence back up to its maximum.
#pragma once

// The stat numbers beyond the three of stat_type that restore_stat takes.
constexpr int RESTORE_ALL_STATS = 4;
constexpr int RESTORE_RANDOM_STAT = -1;

// Stat 0 strength, 1 dexterity, 2 intelligence, -1 one of them at random (random2 (3)), 4 all
// three in that order. Unless quiet, "You feel your strength returning." and its kin. True when
// any stat rose.
bool restore_stat(int stat, bool quiet);
