/*
 * Affects nobody and reports a count of 0.
 */
#include "magic/torment.h"

int torment(int, int, int) { return 0; }
int torment_square(int, int, int, int) { return 0; }
