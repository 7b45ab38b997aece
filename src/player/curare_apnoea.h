// A curare-tipped missile's poison that stops the player's breath.
#pragma once

// Poison by amount; a breathing player also chokes and slows. source: the thrower's index.
void curare_apnoea(int source, int amount);
