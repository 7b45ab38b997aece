// Whether it is safe to rest here: no cloud on the player's cell and no monster in view.
#pragma once

// With verbose false it prints nothing.
bool safe_to_rest(bool verbose);
