// Whether the player can fly into a berserk rage now.
#pragma once

// False while berserk, while exhausted and when undead, saying why only when verbose.
bool player_can_berserk(bool verbose);
