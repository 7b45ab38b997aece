// The front's hooks in a test program: installed once as the program starts, as the game
// installs them at start-up, and again by the helpers after each reset_game_state.
#pragma once

#include "game/front_hooks.h"

inline const bool front_hooks_installed_at_start = (install_front_hooks(), true);
