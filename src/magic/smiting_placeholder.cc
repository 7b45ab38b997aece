/*
 * Defines both smiting entry points with bodies that do nothing.
 */
#include "magic/smiting.h"

void smite_monster(bolt&, int) {}
void smite_player(bolt&) {}
