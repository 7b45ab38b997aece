/*
 * Puts together a draconian's description from three tables indexed by monster number. The species
 * gives the colour and the breath, while the monster's own type gives the class line when it
 * differs from the species. The tables rely on the monster numbers running without gaps in the
 * same order.
 */
#include "describe/draconian_description.h"

#include <array>

#include "monsters/monster_queries.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"

namespace {

// Starts at the plain draconian, so its index is one ahead of the breaths table, which starts at
// the black one.
constexpr std::array<const char*, 9> colour_words = {"brown-",  "black-", "mottled-", "yellow-", "green-",
                                                     "purple-", "red-",   "white-",   "pale-"};

constexpr std::array<const char*, 8> breaths = {
    "Sparks crackle and flare out of its mouth and nostrils.", "Liquid flames drip from its mouth.",
    "Acid fumes swirl around it.", "Venom steams and drips from its jaws.",
    "Its outline shimmers with wild energies.", "Smoke pours from its nostrils.",
    "Frost pours from its nostrils.", "It is cloaked in a pall of superheated steam."};

constexpr std::array<const char*, 7> classes = {
    "It looks especially reptilian, and eager for company.",
    "It looks unnaturally strong and dangerous with its fists.",
    "In its gaze you see all the malefic power of its terrible god.",
    "It darts around disconcertingly without taking a step.",
    "Crackling balls of pure energy hum and spark up and down its scaled fists and arms.",
    "It wields a deadly weapon with menacing efficiency.",
    "Its scales are sooty black from years of magical pyrotechnics."};

}  // namespace

// Species 315 gives breaths[315 - 313], the acid fumes. The range check keeps the plain draconian
// and other monsters out of the table.
std::string draconian_breath_text(int species) {
    if (species < MONS_BLACK_DRACONIAN || species > MONS_PALE_DRACONIAN)
        return "";
    return breaths[static_cast<std::size_t>(species - MONS_BLACK_DRACONIAN)];
}

// Tests the type and not the species, because only the type tells the class: type 322 gives
// classes[1], the fists line.
std::string draconian_class_text(const monsters& monster) {
    if (monster.type < MONS_DRACONIAN_CALLER || monster.type > MONS_DRACONIAN_SCORCHER)
        return "";
    return classes[static_cast<std::size_t>(monster.type - MONS_DRACONIAN_CALLER)];
}

std::string draconian_description(const monsters& monster) {
    const int species = monster_species(monster);
    std::string text = species == MONS_DRACONIAN ? "A " : "A muscular ";
    if (species >= MONS_DRACONIAN && species <= MONS_PALE_DRACONIAN)
        text += colour_words[static_cast<std::size_t>(species - MONS_DRACONIAN)];
    text += "scaled humanoid with wings.";
    if (species != MONS_DRACONIAN)
        text += "  " + draconian_breath_text(species);
    // A draconian without a class has its species as its type and ends here; one with a class gets
    // this line after that of its species' breath.
    if (monster.type != species)
        text += "  " + draconian_class_text(monster);
    return text;
}
