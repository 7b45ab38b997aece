// Rotting flesh and disease on the player.
#pragma once

// Adds pending rot points while fewer than 40 are pending; false for an amount of 0 or less
// and for an undead player ("You feel terrible.").
bool rot_player_flesh(int amount);
// Disease up to 210; false for an undead player or an amount below 1.
bool sicken_player(int amount);
