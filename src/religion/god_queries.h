// Questions about the gods that the rules ask: power thresholds and the like.
#pragma once

// The piety at which power level 0 to 4 is reached.
int piety_for_power(int index);
