/*
 * Does nothing, so its callers get no gift or message.
 */
#include "religion/prayer.h"

void try_god_gift(bool) {}
