// The one way the player's spells hurt a monster directly, without a bolt flying.
#pragma once

// Nothing for damage 0 or below or a slot outside the table; otherwise the monster loses the
// hit points and its wound level is printed, or it dies with the player as killer. True when
// it died.
bool player_hurt_monster(int monster_index, int damage);
