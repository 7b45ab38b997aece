// Changes to the player's strength, intelligence and dexterity.
#pragma once

// Adds to each statistic and its maximum, and marks the three for redrawing.
// A new character takes its attributes so; one attribute with its message is modify_stat.
void modify_all_stats(int strength, int intelligence, int dexterity);
