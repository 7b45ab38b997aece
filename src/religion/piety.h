// The player's piety: gains, losses and its drift over time.
#pragma once

void gain_piety(int amount);
void lose_piety(int amount);
void god_time_passes();
bool passive_piety_due();
