#include "combat/bolt_end_effects.h"

#include "combat/bolt.h"

void bolt_end_effects(bolt& beam, int x, int y) {
    beam.target_x = x;
    beam.target_y = y;
    // TODO: named explosions (bolt_named_explosion, explode_bolt) and the clouds that cloud
    // flavours and the named vapour bolts spread, once explosions and clouds are built.
}
