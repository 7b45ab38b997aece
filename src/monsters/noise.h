// Noise: who hears a sound made on a cell of the level.
#pragma once

// Nothing happens inside the player's silence. The player hears it when loudness squared
// reaches the squared hex distance and hearing is possible there; then the message, if
// any, goes to the sound channel. Every monster within the same reach and outside the
// silence reacts: alerted by the player when the noise is on the player's cell, else
// disturbed toward the cell. True when the player heard it.
bool make_noise(int loudness, int x, int y, const char* message = nullptr);
