// Raising an event of the tutorial, which shows its hint once while the tutorial runs.
#include "describe/tutorial_event.h"

// TODO: the tutorial, its hints and the record of those shown; until it exists it never runs,
// so no event shows anything.
void tutorial_event(int /*event*/, int /*first*/, int /*second*/) {}
