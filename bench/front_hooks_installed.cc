// The benchmarks run with the front's hooks installed, as the game does from its start.
#include "game/front_hooks.h"

namespace {

const bool front_hooks_installed = (install_front_hooks(), true);

}  // namespace
