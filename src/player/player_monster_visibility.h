// Whether the player can make out a monster: submersion and invisibility against the player's
// senses.
#pragma once

class monsters;

// The player's see-invisible level is above 0.
bool player_sees_invisible();
// Not submerged, and not invisible unless the player sees invisible.
bool player_monster_visible(const monsters& monster);
