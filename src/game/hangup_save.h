// The save of a game in play whose terminal closed or that got the stop signal: at the main
// loop's next command read, as the save command saves, with a farewell that says why.
#pragma once

#include "platform/hangup_state.h"

// The one line the program ends with after such a save; null for no hang-up.
const char* hangup_farewell(hangup_cause cause);

// At each command read of the main loop: from the first on a hang-up is only recorded, and
// once one is, the game is saved and the program ends (0) with its farewell. Else it returns.
void save_if_hung_up();
