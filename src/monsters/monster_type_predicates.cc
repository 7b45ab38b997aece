/*
 * Answers yes-or-no questions about a monster type from fixed lists and ranges of types, the
 * species record and the display glyph. The immobility test is built from the statue and mimic
 * tests and kept in a table, so a change to either of those changes it too. One further function
 * picks a wording from a monster's magic resistance.
 */
#include "monsters/monster_type_predicates.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "monsters/monster_senses.h"
#include "world/monster.h"
#include "world/monster_species.h"

namespace {

// Statues and gargoyles are tested as inclusive ranges, so any type numbered between a first and a
// last counts as one of the group.
constexpr int mons_first_statue = MONS_ORANGE_CRYSTAL_STATUE;
constexpr int mons_last_statue = MONS_ICE_STATUE;
constexpr int mons_first_gargoyle = MONS_GARGOYLE;
constexpr int mons_last_gargoyle = MONS_MOLTEN_GARGOYLE;
constexpr int magic_immune = 5000;

constexpr int ice_types[] = {MONS_ICE_BEAST, MONS_SMALL_SIMULACRUM, MONS_LARGE_SIMULACRUM, MONS_ICE_STATUE};
constexpr int insubstantial_types[] = {MONS_FIRE_VORTEX, MONS_GIANT_SPORE, MONS_SHADOW, MONS_HUNGRY_GHOST,
        MONS_FIRE_ELEMENTAL, MONS_AIR_ELEMENTAL, MONS_INSUBSTANTIAL_WISP, MONS_VAPOUR, MONS_SMOKE_DEMON,
        MONS_SHADOW_WRAITH, MONS_SPATIAL_VORTEX, MONS_BALL_LIGHTNING, MONS_ORB_OF_FIRE, MONS_PLAYER_GHOST,
        MONS_WATER_ELEMENTAL};
constexpr int two_weapon_types[] = {MONS_ETTIN, MONS_TWO_HEADED_OGRE, MONS_DEEP_ELF_BLADEMASTER};

template <std::size_t N>
bool listed(const int (&types)[N], int type) {
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

}  // namespace

bool monster_type_is_mimic(int type) {
    // Invalid types are turned away before the species is looked up.
    return !invalid_monster_type(type) && monster_type_species(type) == MONS_PILE_OF_GOLD_COINS;
}

bool monster_type_is_statue(int type) { return type >= mons_first_statue && type <= mons_last_statue; }

namespace {

bool immobile_by_rule(int type) {
    return type == MONS_FUNGUS || type == MONS_PLANT || type == MONS_OKLOB_PLANT ||
           type == MONS_CURSE_SKULL || monster_type_is_statue(type) || monster_type_is_mimic(type);
}

// Asked several times a monster turn: the answer per type is read from the species table once,
// at start-up rather than behind a function-local static's guard on every call. The species
// table is constant data, so it is complete before any initialiser runs.
const std::array<bool, NUM_MONSTERS> immobile_types = [] {
    std::array<bool, NUM_MONSTERS> table{};
    for (int t = 0; t < NUM_MONSTERS; ++t)
        table[t] = immobile_by_rule(t);
    return table;
}();

}  // namespace

bool monster_type_is_immobile(int type) {
    // The bounds test keeps the index inside the table; a type outside it, such as -1, has the
    // rule worked out on the spot.
    return type >= 0 && type < NUM_MONSTERS ? immobile_types[type] : immobile_by_rule(type);
}

bool monster_type_made_of_ice(int type) { return listed(ice_types, type); }
bool monster_type_is_insubstantial(int type) { return listed(insubstantial_types, type); }
bool monster_type_is_two_weapon(int type) { return listed(two_weapon_types, type); }

bool monster_type_has_skeleton(int type) {
    const monster_type_record& record = monster_record_or_fallback(type);
    // A zero in either the size or the weight is enough to rule a skeleton out, whatever the flags
    // say.
    return record.zombie_size != 0 && record.weight != 0 && !(record.class_flags & mf_boneless);
}

bool monster_type_is_true_demon(int type) {
    const unsigned glyph = monster_type_glyph(type);
    // Both parts count: a demonic type shown as a letter fails, and so does a digit of another
    // holiness.
    return monster_type_holiness(type) == MH_DEMONIC && ((glyph >= '0' && glyph <= '9') || glyph == '&');
}

bool monster_type_is_humanoid(int type) {
    const unsigned glyph = monster_type_glyph(type);
    if (glyph == 'g')
        return type < mons_first_gargoyle || type > mons_last_gargoyle;
    // strchr also finds the terminating zero, so without the first test a glyph of 0 would count
    // as humanoid.
    return glyph != 0 && std::strchr("@CKNOTceo", static_cast<int>(glyph)) != nullptr;
}

const char* magic_immunity_word(const monsters& monster) {
    // The match is exact: a resistance of 4999 still gives "resists".
    return monster_magic_resistance(monster) == magic_immune ? "is unaffected" : "resists";
}
