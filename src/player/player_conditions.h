// The player's haste, slowness and confusion, with the items that resist them.
#pragma once

// Nothing for turns below 1; capped at 80 (100 with the amulet of resist slowing).
void speed_up_player(int turns);
// False for turns of 0 or less or when the amulet resists; at most 100 turns.
bool slow_down_player(int turns);
// False for turns of 0 or less, or resisted by clarity when resistible; at most 40 turns.
bool add_player_confusion(int turns, bool resistible);
