// Stands in for the spreading of clouds until it is built: only the first cell gets its cloud.
#include "magic/cloud_spreading.h"

#include "world/cloud.h"

void spread_cloud(int cloud_type, int owner, int x, int y, int power, int) {
    place_cloud(cloud_type, x, y, power > 0 ? power : 1, owner);
}
