/*
 * Accepts the request and does nothing: no clouds, no random draws.
 */
#include "magic/cloud_spreading.h"

void spread_cloud(int, int, int, int, int, int) {}
