// Whether the player can fly into a berserk rage now.
#pragma once

// False while berserk, while exhausted and when undead, saying why only when verbose.
bool player_can_berserk(bool verbose);

// The rage itself: berserk, half as many hit points again, might and haste. A refusal is false,
// its reason printed only for a rage the player chose.
bool start_berserk(bool voluntary);
