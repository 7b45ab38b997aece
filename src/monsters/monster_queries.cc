#include "monsters/monster_queries.h"

#include "core/level_state.h"
#include "monsters/monster.h"
#include "monsters/monster_species.h"

namespace {

constexpr int mons_fungus = 5;
constexpr int mons_plant = 41;
constexpr int mons_oklob_plant = 61;
constexpr int mons_curse_skull = 361;
constexpr int mons_gold_mimic = 389;  // the pile of gold coins
constexpr int mons_last_mimic = 393;
constexpr int mons_first_statue = 436;
constexpr int mons_last_statue = 438;

}  // namespace

monsters* monster_at(const coord_def& cell) {
    const int index = current_level.monster_grid(cell);
    // Anything but a slot index, 201 included, names no monster.
    if (index >= MAX_MONSTERS)
        return nullptr;
    return &current_level.mons[index];
}

bool monster_type_flag(int type, unsigned mask) {
    if (invalid_monster_type(type))
        return false;
    const monster_type_record* record = monster_record(type);
    return record && (record->class_flags & mask) != 0;
}

bool monster_type_is_mimic(int type) { return type >= mons_gold_mimic && type <= mons_last_mimic; }

bool monster_type_is_statue(int type) { return type >= mons_first_statue && type <= mons_last_statue; }

bool monster_type_is_immobile(int type) {
    return type == mons_fungus || type == mons_plant || type == mons_oklob_plant ||
           type == mons_curse_skull || monster_type_is_statue(type) || monster_type_is_mimic(type);
}

bool monster_is_alive(const monsters& monster) {
    // TODO: and hit points at least 1, once the monster record holds its hit points.
    return monster.type != -1;
}

bool monster_is_friendly(const monsters&) {
    // TODO: attitude 1 or charmed (enchantment 12), once the monster record holds its
    // attitude and enchantments; until then every monster counts as not friendly.
    return false;
}

bool monster_is_immobile(const monsters& monster) { return monster_type_is_immobile(monster.type); }

bool monster_is_incapacitated(const monsters&) {
    // TODO: paralysed (enchantment 20), confused (4, unless the type is erratic) or caught
    // (24), once the monster record holds its enchantments.
    return false;
}
