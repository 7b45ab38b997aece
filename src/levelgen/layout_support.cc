// Small helpers the layout builders share.
#include "levelgen/layout_support.h"

#include "names/feature_names.h"
#include "world/player.h"

namespace {
// Tells whether the player is in one of two branches and, on that answer, swaps lava for shallow
// water and nothing else.
constexpr int branch_crypt = 12;
constexpr int branch_tomb = 13;
}  // namespace

bool in_crypt_or_tomb() { return player_in_branch(branch_crypt) || player_in_branch(branch_tomb); }

int tame_lava(int feature) {
    return feature == feat::lava && in_crypt_or_tomb() ? int{feat::shallow_water} : feature;
}
