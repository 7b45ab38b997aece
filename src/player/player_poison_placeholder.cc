#include "player/player_poison.h"

bool add_player_poison(int, bool) { return false; }
