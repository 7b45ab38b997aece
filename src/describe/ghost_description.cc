#include "describe/ghost_description.h"

#include "world/monster.h"
#include "player/skills.h"
#include "names/species.h"

namespace {

// The ghost record's values that a bones file fills for a player ghost.
constexpr int gval_best_skill = 10;
constexpr int gval_best_skill_level = 11;
constexpr int gval_class = 13;

// The strength the skill title assumes for a species it cannot see.
int guessed_strength(int species) {
    switch (species) {
    case SPECIES_MOUNTAIN_DWARF: case SPECIES_HILL_ORC: case SPECIES_MUMMY: case SPECIES_NAGA:
    case SPECIES_OGRE: case SPECIES_TROLL: case SPECIES_OGRE_MAGE: case SPECIES_CENTAUR:
    case SPECIES_MINOTAUR: case SPECIES_GHOUL:
        return 15;
    case SPECIES_HUMAN: case SPECIES_DEMIGOD: case SPECIES_DEMONSPAWN:
        return 10;
    default:
        return 5;
    }
}

// Written straight after "a": a leading "n" makes the article "an".
const char* power_word(int level) {
    if (level <= 3) return " weakling";
    if (level <= 6) return "n average";
    if (level <= 10) return "n experienced";
    if (level <= 15) return " powerful";
    if (level <= 21) return " mighty";
    if (level <= 25) return " great";
    if (level == 26) return "n awesomely powerful";
    return " legendary";
}

}  // namespace

std::string ghost_description(const monsters& monster, bool terse) {
    const ghost_record* record = monster.ghost.get();
    if (!record)
        return "";
    const auto& v = record->values;
    const int species = v[GVAL_SPECIES];
    const int level = v[GVAL_HIT_DICE];
    const int cls = v[gval_class];
    std::string text = record->name + " the " +
                       skill_title(v[gval_best_skill], v[gval_best_skill_level], species, guessed_strength(species), 10, 0) +
                       ", a" + power_word(level) + " ";
    if (terse)
        return text + species_abbreviation(species) + class_abbreviation(cls);
    return text + species_name(species, level) + " " + class_name(cls);
}
