// The tutorial's hints, as the rest of the game raises them.
#include "describe/tutorial.h"

#include "options/option_values.h"

void tutorial_event(int hint, int, int) {
    if (hint < 0 || hint >= NUM_TUTORIAL_EVENTS || !current_options.tutorial_events[hint])
        return;
    // TODO: the hint texts, the once-per-cycle flag, clearing the hint and counting it off.
}

void tutorial_death_advice() {
    // TODO: the death advice, with the tutorial.
}

bool tutorial_active() { return current_options.tutorial_left != 0; }
