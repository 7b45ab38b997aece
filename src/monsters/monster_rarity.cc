/*
 * Looks up how often a monster type comes at a place and at which level, by picking a table and
 * reading one element of it. The level type decides between the Abyss weights, the Pandemonium set
 * and the branch tables, where the branch's own row names the table. Indexes are range-checked
 * before use, so an invalid type or table gives 0.
 */
#include "monsters/monster_rarity.h"

#include "core/place.h"
#include "monsters/monster_rarity_tables.h"

namespace {

constexpr int abyss_level = 51;
constexpr int pandemonium_level = 52;

bool valid_type(int type) { return type >= 0 && type < NUM_MONSTERS; }
bool valid_functions(int functions) { return functions >= 0 && functions < NUM_MONSTER_FUNCTIONS; }

// The functions named by the place's branch row; none for a branch outside the table.
int functions_of(const level_id& place) {
    return is_valid_branch(place.branch) ? branches[place.branch].rarity_function : MONSTER_FUNCTIONS_NONE;
}
int level_functions_of(const level_id& place) {
    return is_valid_branch(place.branch) ? branches[place.branch].level_function : MONSTER_FUNCTIONS_NONE;
}

}  // namespace

int branch_monster_rarity(int functions, int type) {
    if (!valid_functions(functions) || !valid_type(type))
        return 0;
    return branch_monster_lookups[functions].rarity[type];
}

int branch_monster_level(int functions, int type) {
    if (!valid_functions(functions) || !valid_type(type))
        return 0;
    // The relative flag is kept per type because one table can mix both kinds: with the Lair's
    // base at depth 9, type 0 (listed 2) gives 11, while an unlisted type gives a plain 99.
    const branch_monster_lookup& lookup = branch_monster_lookups[functions];
    if (!lookup.level_relative[type])
        return lookup.level[type];
    const branch_monster_table& table = branch_monster_tables[functions];
    return absolute_depth(table.base_branch, table.base_depth) + lookup.level[type];
}

int abyss_rarity(int type) { return valid_type(type) ? abyss_rarity_by_type[type] : 0; }
bool is_abyss_monster(int type) { return abyss_rarity(type) > 0; }
bool is_pandemonium_monster(int type) { return valid_type(type) && pandemonium_by_type[type]; }

int monster_rarity_at(int type, const level_id& place) {
    if (place.level_type == LEVEL_ABYSS)
        return abyss_rarity(type);
    // The other special levels carry branch 23, which has no row.
    if (place.level_type != LEVEL_DUNGEON)
        return 0;
    return branch_monster_rarity(functions_of(place), type);
}

int monster_level_at(int type, const level_id& place) {
    switch (place.level_type) {
    case LEVEL_DUNGEON:
        return branch_monster_level(level_functions_of(place), type);
    case LEVEL_ABYSS:
        return is_abyss_monster(type) ? abyss_level : 0;
    case LEVEL_PANDEMONIUM:
        // Membership alone counts here: monster_rarity_at returns 0 in Pandemonium even for these
        // types, so that 0 does not mean absent.
        return is_pandemonium_monster(type) ? pandemonium_level : 0;
    default:
        return 0;
    }
}
