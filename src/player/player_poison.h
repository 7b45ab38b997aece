// Lessening the player's poison.
#pragma once

bool add_player_poison(int amount, bool force);

// Nothing unless poisoned and amount > 0; "You feel a little better." while poison remains,
// "You feel better." when it is gone.
void reduce_player_poison(int amount);
