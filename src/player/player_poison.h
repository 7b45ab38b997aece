// Lessening the player's poison.
#pragma once

// Poisons the player by amount unless resisted (force overrides); true when poisoned.
bool add_player_poison(int amount, bool force);

// Nothing unless poisoned and amount > 0; "You feel a little better." while poison remains,
// "You feel better." when it is gone.
void reduce_player_poison(int amount);
