/*
 * Files each death under one of three categories, by who caused it, and there either as a named
 * ghost or in the tally of its kind. The kind is a reduced key, so monsters that should count
 * together share one tally. A tally with 0 kills means a new one, both when recording and when
 * merging, and for that reason counts stop at their maximum instead of wrapping.
 */
#include "records/kill_records.h"

#include <algorithm>
#include <limits>

#include "core/place.h"
#include "describe/ghost_description.h"
#include "world/monster.h"
#include "monsters/monster_death.h"
#include "monsters/monster_enchantments.h"
#include "world/monster_species.h"
#include "monsters/monster_stats.h"

namespace {

constexpr int first_mimic = MONS_PILE_OF_GOLD_COINS;
constexpr int last_mimic = MONS_POTION_MIMIC;
constexpr int counted_mimic = MONS_WEAPON_MIMIC;

int undead_modifier_of(int type) {
    switch (type) {
    case 25: case 51: return km_zombie;
    case 107: case 108: return km_skeleton;
    case 191: case 192: return km_simulacrum;
    case 367: return km_spectre;
    default: return km_none;
    }
}

}  // namespace

monster_kind_key monster_kind_key_of(const monsters& monster) {
    monster_kind_key key{monster.type, undead_modifier_of(monster.type)};
    // For an undead form the monster's number holds the base type, which becomes the key's type.
    if (key.modifier != km_none)
        key.type = monster.number;
    // Runs after the undead step and overrides its modifier, though a type already replaced stays
    // replaced.
    if (monster_has_enchantment(monster, ench_shapeshifter) ||
        monster_has_enchantment(monster, ench_glowing_shapeshifter))
        key.modifier = km_shapeshifter;
    // Comes last so that it tests the final type, including one taken from an undead form.
    if (key.type >= first_mimic && key.type <= last_mimic)
        key.type = counted_mimic;
    return key;
}

void kind_kill_tally::add_place(unsigned short place, bool force) {
    if (std::find(places.begin(), places.end(), place) != places.end())
        return;
    // The size is tested before the append: with 4 places held a fifth is added, and a sixth is
    // dropped unless forced.
    if (force || places.size() <= 4)
        places.push_back(place);
}

void kind_kill_tally::merge(const kind_kill_tally& other, bool force) {
    // The tally may just have been created by the map lookup, so the whole of other is taken, its
    // experience too.
    if (kills == 0) {
        *this = other;
        return;
    }
    // Added as int, so 65000 and 1000 make 66000, which is then held to 65535.
    const int sum = kills + other.kills;
    kills = static_cast<unsigned short>(std::min(sum, int{std::numeric_limits<unsigned short>::max()}));
    for (const unsigned short place : other.places)
        add_place(place, force);
}

void kill_category_list::merge(const kill_category_list& other) {
    ghosts.insert(ghosts.end(), other.ghosts.begin(), other.ghosts.end());
    for (const auto& [key, tally] : other.kinds)
        kinds[key].merge(tally, monster_type_is_unique(key.type));
}

bool kill_records::empty() const {
    return std::all_of(categories.begin(), categories.end(),
                       [](const kill_category_list& list) { return list.empty(); });
}

int kill_category_of(int killer, bool by_ally) {
    if (killer == kill_you || killer == kill_you_missile || killer == kill_you_confused)
        return kc_you;
    return by_ally ? kc_friend : kc_other;
}

void kill_records::record_kill(const monsters& monster, int killer, bool by_ally, unsigned short place) {
    kill_category_list& list = categories[kill_category_of(killer, by_ally)];
    // A player ghost without ghost data falls through and is counted as an ordinary kind.
    if (monster.type == MONS_PLAYER_GHOST && monster.ghost) {
        list.ghosts.push_back({"The ghost of " + ghost_description(monster, true),
                               monster_kill_value(monster), place});
        return;
    }
    const monster_kind_key key = monster_kind_key_of(monster);
    kind_kill_tally& tally = list.kinds[key];
    if (tally.kills == 0) {
        tally = {1, monster_kill_value(monster), {place}};
        return;
    }
    // A full count stays full rather than wrapping to a kind never killed.
    if (tally.kills < std::numeric_limits<unsigned short>::max())
        ++tally.kills;
    // Still runs when the count is full, so new places are kept even then.
    tally.add_place(place, monster_type_is_unique(key.type));
}

void kill_records::record_kill(const monsters& monster, int killer, bool by_ally) {
    record_kill(monster, killer, by_ally, current_packed_place());
}
