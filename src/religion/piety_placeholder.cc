/*
 * Lowers the piety, stopping at 0, and announces nothing.
 */
#include "religion/piety.h"

#include "world/player.h"

void lose_piety(int amount) { you.piety = static_cast<unsigned char>(amount >= you.piety ? 0 : you.piety - amount); }
