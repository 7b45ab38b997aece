// Where a monster may stand: habitats by type and the test of a feature for a monster.
#pragma once

#include "names/feature_names.h"
#include "world/monster_type_ids.h"

class monsters;

// The feature a type lives on: lava for the lava creatures, deep water for the water
// creatures, floor for every other type. Inline: every step of every monster asks it. The
// lava creatures come just before the water ones, so one test of the span of both tells
// most types apart.
constexpr int monster_habitat(int type) {
    static_assert(MONS_LAVA_WORM < MONS_SALAMANDER && MONS_SALAMANDER < MONS_BIG_FISH && MONS_BIG_FISH < MONS_SWAMP_WORM);
    if (type < MONS_LAVA_WORM || type > MONS_SWAMP_WORM)
        return feat::floor;
    if (type <= MONS_SALAMANDER)
        return feat::lava;
    return type >= MONS_BIG_FISH ? feat::deep_water : feat::floor;
}

// The cell's feature suits the habitat; shallow water suits floor dwellers unless strict.
bool habitat_ok(int habitat, int feature, bool strict);
// A lava creature on lava, or a water creature on deep water or a blue fountain.
bool liquid_native_on(int type, int feature);
// flight: 0 none, 1 flying, 2 levitating, -1 the type's own mode.
bool monster_type_can_stand_on(int type, int feature, int flight, bool paralysed);
bool monster_can_stand_on(const monsters& monster, int feature);
