// A beam or missile in flight, as far as enchantments and tracers read it.
#pragma once

#include <string>

#include "core/hex_geometry.h"
#include "core/random.h"

// Beam flavours the monster model applies to a monster directly.
enum beam_flavour : int {
    BEAM_SLOW = 29,
    BEAM_PARALYSIS = 32,
    BEAM_CONFUSION = 33,
};

// TODO: the range, glyph, colour, power, to-hit, source and target cells, thrower and the
// other flags of a beam in flight, once beams are built.
struct bolt {
    std::string name;
    int flavour = 0;
    dice_spec damage{0, 0};
    // The cell the beam ends on.
    coord_def target{0, 0};
    // What a tracer counted along the path.
    int foe_count = 0;
    int friend_count = 0;
    int foe_power = 0;
    int friend_power = 0;
    bool smart_monster = false;
    int foe_ratio = 0;
};
