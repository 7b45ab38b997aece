// A value scaled up or down at random by how far a stat stands from a base.
#pragma once

// percent = (base + (stat - base) / 2) x 100 / base, clamped to min..max; above 100 the value
// grows by random2avg (percent - 100, 2) percent, below it shrinks likewise; at 100 no draw.
int stat_scaled_random(int value, int stat, int stat_base, int max_percent, int min_percent);
// With the player's dexterity against 13, between 90 and 160 percent.
int dexterity_scaled(int value);
// With the player's strength against 15, between 90 and 160 percent.
int strength_scaled(int value);
