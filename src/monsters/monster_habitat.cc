/*
 * Decides whether a terrain feature can bear a monster, starting from the one feature its type
 * lives on. The habitat test comes first and settles the plain cases; flight, amphibious types and
 * the water elemental are exceptions tried after it. The test for a live monster feeds its current
 * flight and paralysis into the test by type.
 */
#include "monsters/monster_habitat.h"

#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "world/monster_species.h"

namespace {

constexpr int feat_lava = 61;
constexpr int feat_deep_water = 62;
constexpr int feat_shallow_water = 65;
constexpr int feat_floor = 67;
constexpr int feat_blue_fountain = 200;

constexpr int flight_none = 0;
constexpr int flight_flying = 1;
constexpr int flight_levitating = 2;

int type_flight_mode(int type) {
    if (monster_type_flag(type, mf_flies))
        return flight_flying;
    if (monster_type_flag(type, mf_levitates))
        return flight_levitating;
    return flight_none;
}

}  // namespace

bool habitat_ok(int habitat, int feature, bool strict) {
    // Floor dwellers accept the whole range from 67 up, so 200, the blue fountain, suits them as
    // well as the water creatures.
    if (habitat == feat_floor)
        return feature >= feat_floor || (!strict && feature == feat_shallow_water);
    if (feature == habitat)
        return true;
    return habitat == feat_deep_water && (feature == feat_shallow_water || feature == feat_blue_fountain);
}

bool liquid_native_on(int type, int feature) {
    const int habitat = monster_habitat(type);
    if (habitat == feat_lava)
        return feature == feat_lava;
    return habitat == feat_deep_water && (feature == feat_deep_water || feature == feat_blue_fountain);
}

bool monster_type_can_stand_on(int type, int feature, int flight, bool paralysed) {
    if (habitat_ok(monster_habitat(type), feature, false))
        return true;
    // The type's own mode stands in only for -1; a caller passing 0 gets a grounded monster even
    // for a type that flies.
    if (flight == -1)
        flight = type_flight_mode(type);
    // A paralysed flier falls; only levitation keeps it up.
    const bool airborne = paralysed ? flight == flight_levitating
                                    : flight == flight_flying || flight == flight_levitating;
    // Being airborne adds just lava and deep water; other features refused by the habitat stay
    // refused.
    if (airborne && (feature == feat_lava || feature == feat_deep_water))
        return true;
    if (monster_type_flag(type, mf_amphibious) && habitat_ok(feat_deep_water, feature, false))
        return true;
    return type == MONS_WATER_ELEMENTAL && habitat_ok(feat_floor, feature, false);
}

bool monster_can_stand_on(const monsters& monster, int feature) {
    // Most cells suit the habitat; the flight mode (which sums carried artefacts) is then not needed.
    if (habitat_ok(monster_habitat(monster.type), feature, false))
        return true;
    return monster_type_can_stand_on(monster.type, feature, monster_flight_mode(monster),
                                     monster_is_paralysed(monster));
}
