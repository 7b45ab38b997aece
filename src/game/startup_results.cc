#include "game/startup_results.h"

std::string options_file_error;

void reset_startup_results() { options_file_error.clear(); }
