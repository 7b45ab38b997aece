/*
 * Holds the start-up result text and registers its clearing with the global resets.
 */
#include "game/startup_results.h"

#include "core/global_resets.h"

std::string options_file_error;

void reset_startup_results() { options_file_error.clear(); }

static const global_reset_registration reset_startup_results_registration(
    290, reset_startup_results, {"options_file_error"});
