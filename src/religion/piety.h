// The player's piety: its rises and falls, the powers that come and go with it, and its slow
// drift over time.
#pragma once

// Raises the player's god's favour, first paying off penance and wearing down a running gift
// timeout; damped near the top, refused from 200, never above 255. Announces powers reached.
void gain_piety(int amount);
// Lowers piety, never below 0; announces the powers lost unless under penance.
void lose_piety(int amount);
// Once each 200 time units: an angry god may strike, and piety drifts by the player's god.
void god_time_passes();
// Piety below 150, a gift timeout running, or penance owed to the player's god.
bool passive_piety_due();
