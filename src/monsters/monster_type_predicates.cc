#include "monsters/monster_type_predicates.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "monsters/monster.h"
#include "monsters/monster_species.h"

namespace {

constexpr int mons_fungus = 5;
constexpr int mons_plant = 41;
constexpr int mons_oklob_plant = 61;
constexpr int mons_curse_skull = 361;
constexpr int mons_gold_mimic = 389;  // the pile of gold coins
constexpr int mons_first_statue = 436;
constexpr int mons_last_statue = 438;
constexpr int mons_first_gargoyle = 247;
constexpr int mons_last_gargoyle = 249;
constexpr int magic_immune = 5000;

constexpr int ice_types[] = {34, 191, 192, 438};
constexpr int insubstantial_types[] = {21, 32, 63, 64, 124, 125, 140, 141, 228, 240, 244, 380, 381, 400, 434};
constexpr int two_weapon_types[] = {4, 30, 330};

template <std::size_t N>
bool listed(const int (&types)[N], int type) {
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

}  // namespace

bool monster_type_is_mimic(int type) {
    return !invalid_monster_type(type) && monster_type_species(type) == mons_gold_mimic;
}

bool monster_type_is_statue(int type) { return type >= mons_first_statue && type <= mons_last_statue; }

bool monster_type_is_immobile(int type) {
    return type == mons_fungus || type == mons_plant || type == mons_oklob_plant ||
           type == mons_curse_skull || monster_type_is_statue(type) || monster_type_is_mimic(type);
}

bool monster_type_made_of_ice(int type) { return listed(ice_types, type); }
bool monster_type_is_insubstantial(int type) { return listed(insubstantial_types, type); }
bool monster_type_is_two_weapon(int type) { return listed(two_weapon_types, type); }

bool monster_type_has_skeleton(int type) {
    const monster_type_record& record = monster_record_or_fallback(type);
    return record.zombie_size != 0 && record.weight != 0 && !(record.class_flags & mf_boneless);
}

bool monster_type_is_true_demon(int type) {
    const unsigned glyph = monster_type_glyph(type);
    return monster_type_holiness(type) == MH_DEMONIC && ((glyph >= '0' && glyph <= '9') || glyph == '&');
}

bool monster_type_is_humanoid(int type) {
    const unsigned glyph = monster_type_glyph(type);
    if (glyph == 'g')
        return type < mons_first_gargoyle || type > mons_last_gargoyle;
    return glyph != 0 && std::strchr("@CKNOTceo", static_cast<int>(glyph)) != nullptr;
}

const char* magic_immunity_word(const monsters& monster) {
    // TODO: the monster's own magic resistance (ghosts and worn items count), once it is built.
    const bool immune = monster_record_or_fallback(monster.type).magic_resistance == magic_immune;
    return immune ? "is unaffected" : "resists";
}
