// Hurting the monster of a slot on the player's behalf, as abilities and spells do.
#pragma once

// Nothing (false) for an amount of 0 or less, a slot outside the table or a free slot. Else the monster loses min(amount, its hit
// points); still standing, its wound text is printed (false); left without hit points it dies
// as killed by the player (true).
bool hurt_monster_by_index(int index, int amount);
