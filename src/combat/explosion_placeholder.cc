/*
 * Defines explode_bolt as a no-op; linking it beside explosion.cc would define the function twice.
 */
#include "combat/explosion.h"

void explode_bolt(bolt&, bool, bool, bool, bool) {}
