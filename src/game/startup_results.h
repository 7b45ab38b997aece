// What main learns before the game starts and the start-up screen shows later.
#pragma once

#include <string>

// The first reading's result: the options file's name, or the text that says it was not found.
extern std::string options_file_error;
// Empties the results, as before the first reading.
void reset_startup_results();
