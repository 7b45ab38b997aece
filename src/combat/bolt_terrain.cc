#include "combat/bolt_terrain.h"

#include "combat/bolt.h"

int bolt_affect_wall(bolt&, int, int) {
    // TODO: digging, disintegration, melting wax and the wall breaker, once bolts act on
    // terrain; until then the wall stands and the bolt stops at it.
    return 0;
}

void bolt_meet_clouds(bolt&, int, int) {
    // TODO: fire burns off cold clouds and cold freezes fire clouds, once bolts act on clouds.
}
