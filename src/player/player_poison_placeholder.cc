// Stands in for the player's poisoning until it is built: poisons nobody.
#include "player/player_poison.h"

bool add_player_poison(int /*amount*/, bool /*force*/) { return false; }
