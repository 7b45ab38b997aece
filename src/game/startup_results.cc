#include "game/startup_results.h"

std::string options_file_error;
