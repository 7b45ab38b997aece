// Changes to the player's strength, intelligence and dexterity.
#pragma once

// Adds to each statistic and its maximum, and marks the three for redrawing.
// TODO: modify_stat, with its messages, comes with the statistics rules.
void modify_all_stats(int strength, int intelligence, int dexterity);
