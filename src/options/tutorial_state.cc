// The tutorial's state, kept at the end of the options record.
#include "options/tutorial_state.h"

#include "core/global_resets.h"
#include "options/option_values.h"

// After the options' own reset, which leaves the tutorial alone.
static const global_reset_registration reset_tutorial_state_registration(
    121, [] { current_options.tutorial = tutorial_state(); }, {});
