/*
 * Passes a cell callback to the spreading walker, which receives the cloud's type and owner as its
 * two extra values; every cell rolls its own lifetime.
 */
#include "magic/cloud_spreading.h"

#include "core/random.h"
#include "magic/area_spreading.h"
#include "world/cloud.h"

namespace {

// Power 40 makes each roll 0 to 9, so 3 to 30 turns.
int cloud_lifetime(int power) {
    const int roll = power / 4;
    int turns = 3;
    for (int i = 0; i < 3; ++i)
        turns += random2(roll);
    return turns;
}

int place_spreading_cloud(int x, int y, int power, int cloud_type, int owner) {
    return place_cloud(cloud_type, x, y, cloud_lifetime(power), owner) ? 1 : 0;
}

}  // namespace

void spread_cloud(int cloud_type, int owner, int x, int y, int power, int cells) {
    apply_spreading_from(place_spreading_cloud, coord_def(x, y), power, cells, cloud_type, owner);
}
