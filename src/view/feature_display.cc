// The display table.
#include "view/feature_display.h"

// Holds the one shared table, which resetting refills with default-built records.
FixedArray1D<feature_display, NUM_FEATURE_DISPLAY> feature_display_table;

void reset_feature_display_table() { feature_display_table.init(feature_display{}); }
