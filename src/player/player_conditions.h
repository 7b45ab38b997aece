// The player's haste, slowness and confusion, with the items that resist them.
#pragma once

// Nothing for turns below 1; capped at 80 (100 with the amulet of resist slowing), a longer
// haste coming down to the cap.
void speed_up_player(int turns);
// False for turns of 0 or less or when the amulet resists; at most 100 turns.
bool slow_down_player(int turns);
// Raises the duration by amount up to limit, never cutting a longer one short; the rise.
int raise_player_duration(int index, int amount, int limit);
// False for turns of 0 or less, or resisted by clarity when resistible; at most 40 turns.
bool add_player_confusion(int turns, bool resistible);
// One turn of haste while hasted: "You feel yourself slow down." at 1; the amulet of resist
// slowing lets it go down only on a coin flip; at 6 a warning and one more off on a coin flip.
void decay_haste();
// One turn of slowness while slowed: "You feel yourself speed up." at 1; the amulet of resist
// slowing takes 5 off, never below 1.
void decay_slowness();
