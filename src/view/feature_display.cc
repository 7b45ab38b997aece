// The display table.
#include "view/feature_display.h"

FixedArray1D<feature_display, NUM_FEATURE_DISPLAY> feature_display_table;
