// The player character record and its one global object.
#include "player/player.h"

player you;

bool player_in_branch(int branch) { return you.level_type == 0 && you.branch == branch; }
