#include "monsters/monster_terrain_effects.h"

#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

constexpr int feat_lava = 61;
constexpr int feat_deep_water = 62;
constexpr int feat_blue_fountain = 200;

}  // namespace

void monster_trigger_trap(monsters&) {
    // TODO: traps acting on monsters, once monster behaviour is built.
}

void monster_fall_in_pool(monsters&, int, int) {
    // TODO: drowning and incineration, once monster behaviour is built.
}

bool monster_can_submerge_in(int type, int feature) {
    if (type >= MONS_LAVA_WORM && type <= MONS_SALAMANDER)
        return feature == feat_lava;
    if (type >= MONS_BIG_FISH && type <= MONS_SWAMP_WORM)
        return feature == feat_deep_water || feature == feat_blue_fountain;
    return false;
}
