/*
 * Turns the numbers held in a score entry into short texts, and two of those texts back into
 * numbers. Range checks come before the table lookups, so an odd number from a damaged line gives
 * an empty string instead of a read past a table.
 */
#include "records/entry_names.h"

#include <array>

#include "core/branch.h"
#include "player/death_type.h"
#include "names/species.h"
#include "records/score_entry.h"
#include "names/god_names.h"

namespace {

// The position is the level type's number, so reordering the keys changes what both lookups
// return.
constexpr std::array<const char*, 5> level_type_keys = {"D", "Lab", "Abyss", "Pan", "Port"};

}  // namespace

std::string entry_species_abbreviation(int species) {
    return species >= 0 && species < NUM_SPECIES ? species_abbreviation(species) : "";
}

std::string entry_class_abbreviation(int cls) {
    return cls >= 0 && cls < NUM_CLASSES ? class_abbreviation(cls) : "";
}

std::string level_type_key(int type) {
    return type >= 0 && type < static_cast<int>(level_type_keys.size()) ? level_type_keys[type] : "";
}

int level_type_from_key(const std::string& key) {
    for (std::size_t type = 0; type < level_type_keys.size(); ++type)
        if (key == level_type_keys[type])
            return static_cast<int>(type);
    // An unknown or empty key gives the same 0 as "D".
    return 0;
}

std::string branch_key(int branch) {
    // The validity test must come first because it guards the index; the null test matters because
    // a std::string cannot be built from a null pointer.
    if (!is_valid_branch(branch) || !branches[branch].abbreviation)
        return "";
    return branches[branch].abbreviation;
}

std::string death_kind_key(int kind) {
    return kind >= 0 && kind < NUM_DEATH_TYPES ? death_type_keyword(kind) : "";
}

int death_kind_from_key(const std::string& key) {
    for (int kind = 0; kind < NUM_DEATH_TYPES; ++kind)
        if (key == death_type_keyword(kind))
            return kind;
    return no_death_kind;
}

std::string entry_god_name(int god) {
    return god >= GOD_ZIN && god < NUM_GODS ? god_name(god, false) : "";
}
