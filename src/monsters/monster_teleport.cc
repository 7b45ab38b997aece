#include "monsters/monster_teleport.h"

#include "monsters/monster.h"

bool monster_blink(monsters&) {
    // TODO: the blink search and move, once monster movement is built; until then no cell
    // is ever found.
    return false;
}

void teleport_monster(monsters&, bool, bool) {
    // TODO: the delayed and the instant teleport with their messages, once monster movement
    // is built.
}
