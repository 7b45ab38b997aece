// The player's timed effects running down once per world turn, with their warnings, expiry
// messages and after-effects.
#pragma once

// Above 1: one less, and at the warning point the warning and the extra amount; at 1 the
// expiry message and 0. True when the effect ended in this call. warning_point -1: no warning.
bool countdown_duration(int index, const char* expiry, int warning_point, int extra, const char* warning,
                        int channel);

// Every timed effect, in its fixed order.
void tick_player_durations();
