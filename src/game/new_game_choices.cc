// What a new character may be: species and class letters, which species take which class,
// random picks, and the choices remembered from the last character.
#include "game/new_game_choices.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <initializer_list>

#include "core/global_resets.h"
#include "core/random.h"
#include "core/text_helpers.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/species.h"
#include "player/species_genus.h"

creation_choices_record creation_choices;

// Assigning a fresh record restores the default member values, such as weapon 1000 rather than 0,
// so a new field needs only its initializer in the struct.
void reset_creation_choices() { creation_choices = creation_choices_record(); }

// Registration happens during static initialization, which is why nothing in this file calls the
// reset function directly.
static const global_reset_registration reset_creation_choices_registration(
    390, reset_creation_choices, {"creation_choices"});

namespace {

// Bit n stands for species n; every draconian colour counts as the red one (16).
using species_set = std::uint64_t;

// The 1 is widened to 64 bits before the shift, because species numbers pass 31. Numbers must stay
// within 0 to 63. Species 1 and 16 together give 2 + 65536 = 65538.
constexpr species_set set_of(std::initializer_list<int> species) {
    species_set set = 0;
    for (int s : species)
        set |= species_set{1} << s;
    return set;
}

// One bit is enough for all colours because species_class_allowed turns each draconian into the
// red one before it tests a row.
constexpr species_set dracs = set_of({SPECIES_RED_DRACONIAN});
constexpr species_set elves =
    set_of({SPECIES_HIGH_ELF, SPECIES_GREY_ELF, SPECIES_DEEP_ELF, SPECIES_SLUDGE_ELF});
// Shared by many rows of the table below, so adding a species here refuses it to all those classes
// at once.
constexpr species_set undead = set_of({SPECIES_MUMMY, SPECIES_GHOUL, SPECIES_VAMPIRE});
// As a whole row this closes a class to all species, as for the quitter. Combined with the
// complement of a set, it turns a row into a list of accepted species, as for the paladin. Rows
// follow class numbers, and a row left off the end would be zero and refuse nobody.
constexpr species_set everyone = ~species_set{0};

// The species each class refuses, by class number.
constexpr std::array<species_set, NUM_CLASSES> refused_species = {
    // Fighter, Wizard, Priest, Thief
    set_of({SPECIES_OGRE_MAGE, SPECIES_SPRIGGAN}),
    set_of({SPECIES_HALFLING, SPECIES_HILL_ORC, SPECIES_KOBOLD, SPECIES_GNOME, SPECIES_OGRE,
            SPECIES_TROLL, SPECIES_SPRIGGAN, SPECIES_MINOTAUR, SPECIES_GHOUL, SPECIES_KENKU}),
    dracs | set_of({SPECIES_NAGA, SPECIES_GNOME, SPECIES_OGRE, SPECIES_TROLL, SPECIES_OGRE_MAGE,
                    SPECIES_CENTAUR, SPECIES_DEMIGOD, SPECIES_SPRIGGAN, SPECIES_MINOTAUR,
                    SPECIES_GHOUL, SPECIES_KENKU}),
    undead | set_of({SPECIES_OGRE, SPECIES_TROLL, SPECIES_OGRE_MAGE, SPECIES_CENTAUR,
                     SPECIES_MINOTAUR, SPECIES_KENKU}),
    // Gladiator, Necromancer, Paladin, Assassin
    elves | undead | set_of({SPECIES_HALFLING, SPECIES_NAGA, SPECIES_GNOME, SPECIES_TROLL,
                             SPECIES_OGRE_MAGE, SPECIES_SPRIGGAN}),
    dracs | set_of({SPECIES_HIGH_ELF, SPECIES_GREY_ELF, SPECIES_MOUNTAIN_DWARF, SPECIES_HALFLING,
                    SPECIES_GNOME, SPECIES_OGRE, SPECIES_TROLL, SPECIES_CENTAUR, SPECIES_SPRIGGAN,
                    SPECIES_MINOTAUR, SPECIES_MERFOLK}),
    everyone & ~set_of({SPECIES_HUMAN, SPECIES_HIGH_ELF, SPECIES_MOUNTAIN_DWARF, SPECIES_CENTAUR,
                        SPECIES_MERFOLK}),
    dracs | set_of({SPECIES_MOUNTAIN_DWARF, SPECIES_GNOME, SPECIES_OGRE, SPECIES_TROLL,
                    SPECIES_OGRE_MAGE, SPECIES_CENTAUR, SPECIES_MINOTAUR, SPECIES_GHOUL}),
    // Berserker, Hunter, Conjurer, Enchanter
    dracs | undead | set_of({SPECIES_HIGH_ELF, SPECIES_GREY_ELF, SPECIES_DEEP_ELF, SPECIES_HALFLING,
                             SPECIES_KOBOLD, SPECIES_NAGA, SPECIES_GNOME, SPECIES_OGRE_MAGE,
                             SPECIES_DEMIGOD, SPECIES_SPRIGGAN, SPECIES_KENKU, SPECIES_MERFOLK}),
    undead | set_of({SPECIES_KOBOLD, SPECIES_TROLL, SPECIES_OGRE_MAGE, SPECIES_SPRIGGAN}),
    undead | set_of({SPECIES_SLUDGE_ELF, SPECIES_HALFLING, SPECIES_KOBOLD, SPECIES_GNOME,
                     SPECIES_OGRE, SPECIES_TROLL, SPECIES_CENTAUR, SPECIES_SPRIGGAN,
                     SPECIES_MINOTAUR, SPECIES_MERFOLK}),
    dracs | undead | set_of({SPECIES_SLUDGE_ELF, SPECIES_HILL_ORC, SPECIES_KOBOLD, SPECIES_OGRE,
                             SPECIES_TROLL, SPECIES_MINOTAUR, SPECIES_KENKU}),
    // Fire, Ice Elementalist, Summoner, Air Elementalist
    undead | set_of({SPECIES_HALFLING, SPECIES_GNOME, SPECIES_OGRE, SPECIES_TROLL, SPECIES_SPRIGGAN,
                     SPECIES_MINOTAUR, SPECIES_MERFOLK}),
    undead | set_of({SPECIES_MOUNTAIN_DWARF, SPECIES_HALFLING, SPECIES_GNOME, SPECIES_OGRE,
                     SPECIES_TROLL, SPECIES_SPRIGGAN, SPECIES_MINOTAUR, SPECIES_KENKU}),
    set_of({SPECIES_MOUNTAIN_DWARF, SPECIES_HALFLING, SPECIES_OGRE, SPECIES_TROLL, SPECIES_CENTAUR,
            SPECIES_SPRIGGAN, SPECIES_MINOTAUR, SPECIES_GHOUL}),
    dracs | undead | set_of({SPECIES_MOUNTAIN_DWARF, SPECIES_HALFLING, SPECIES_HILL_ORC,
                             SPECIES_GNOME, SPECIES_OGRE, SPECIES_TROLL, SPECIES_SPRIGGAN,
                             SPECIES_MINOTAUR, SPECIES_MERFOLK}),
    // Earth Elementalist, Crusader, Death Knight, Venom Mage
    dracs | undead | set_of({SPECIES_HIGH_ELF, SPECIES_GREY_ELF, SPECIES_HALFLING, SPECIES_OGRE,
                             SPECIES_TROLL, SPECIES_SPRIGGAN, SPECIES_MINOTAUR, SPECIES_KENKU,
                             SPECIES_MERFOLK}),
    dracs | undead | set_of({SPECIES_SLUDGE_ELF, SPECIES_KOBOLD, SPECIES_NAGA, SPECIES_GNOME,
                             SPECIES_OGRE, SPECIES_TROLL, SPECIES_SPRIGGAN, SPECIES_MINOTAUR,
                             SPECIES_KENKU}),
    set_of({SPECIES_HIGH_ELF, SPECIES_GREY_ELF, SPECIES_MOUNTAIN_DWARF, SPECIES_HALFLING,
            SPECIES_GNOME, SPECIES_OGRE, SPECIES_TROLL, SPECIES_OGRE_MAGE, SPECIES_SPRIGGAN,
            SPECIES_MINOTAUR, SPECIES_GHOUL, SPECIES_MERFOLK}),
    undead | set_of({SPECIES_HIGH_ELF, SPECIES_GREY_ELF, SPECIES_MOUNTAIN_DWARF, SPECIES_HALFLING,
                     SPECIES_GNOME, SPECIES_OGRE, SPECIES_TROLL, SPECIES_CENTAUR, SPECIES_MINOTAUR}),
    // Chaos Knight, Transmuter, Healer, Quitter
    undead | set_of({SPECIES_GREY_ELF, SPECIES_MOUNTAIN_DWARF, SPECIES_HALFLING, SPECIES_GNOME,
                     SPECIES_OGRE, SPECIES_TROLL, SPECIES_OGRE_MAGE, SPECIES_DEMIGOD,
                     SPECIES_SPRIGGAN, SPECIES_KENKU, SPECIES_MERFOLK}),
    undead | set_of({SPECIES_HALFLING, SPECIES_HILL_ORC, SPECIES_OGRE, SPECIES_TROLL,
                     SPECIES_MINOTAUR, SPECIES_KENKU}),
    dracs | undead | set_of({SPECIES_KOBOLD, SPECIES_NAGA, SPECIES_OGRE, SPECIES_TROLL,
                             SPECIES_OGRE_MAGE, SPECIES_DEMIGOD, SPECIES_SPRIGGAN,
                             SPECIES_MINOTAUR, SPECIES_DEMONSPAWN, SPECIES_KENKU}),
    everyone,
    // Reaver, Stalker, Monk, Warper
    undead | set_of({SPECIES_GREY_ELF, SPECIES_HALFLING, SPECIES_GNOME, SPECIES_OGRE, SPECIES_TROLL,
                     SPECIES_SPRIGGAN, SPECIES_MINOTAUR}),
    dracs | undead | set_of({SPECIES_MOUNTAIN_DWARF, SPECIES_GNOME, SPECIES_OGRE, SPECIES_TROLL,
                             SPECIES_OGRE_MAGE, SPECIES_CENTAUR, SPECIES_MINOTAUR}),
    undead | set_of({SPECIES_KOBOLD, SPECIES_NAGA, SPECIES_GNOME, SPECIES_OGRE, SPECIES_TROLL,
                     SPECIES_OGRE_MAGE, SPECIES_SPRIGGAN}),
    undead | set_of({SPECIES_MOUNTAIN_DWARF, SPECIES_HILL_ORC, SPECIES_GNOME, SPECIES_OGRE,
                     SPECIES_TROLL, SPECIES_CENTAUR, SPECIES_MINOTAUR, SPECIES_KENKU,
                     SPECIES_MERFOLK}),
    // Wanderer
    set_of({SPECIES_HIGH_ELF, SPECIES_GREY_ELF, SPECIES_DEEP_ELF, SPECIES_MOUNTAIN_DWARF,
            SPECIES_HALFLING, SPECIES_GNOME, SPECIES_OGRE, SPECIES_TROLL, SPECIES_SPRIGGAN,
            SPECIES_MINOTAUR}),
};

int letter_index(int c) {
    // The range test comes first because isalpha is undefined for values outside unsigned char
    // other than EOF.
    if (c < 0 || c > 255 || !std::isalpha(c))
        return -1;
    return letter_to_index(c);
}

}  // namespace

// random2(9) yields 0 to 8, so the result stops short of the colours that is_species_selectable
// refuses.
int random_draconian_colour() { return SPECIES_RED_DRACONIAN + random2(9); }

// Draconians fill numbers 16 to 27 but share one letter, so later species move down by 11 to keep
// the letters without a gap: 28 becomes 17, which is 'q'.
char species_to_letter(int species) {
    if (species > SPECIES_RED_DRACONIAN && species <= SPECIES_DRACONIAN_27)
        species = SPECIES_RED_DRACONIAN;
    else if (species > SPECIES_DRACONIAN_27)
        species -= 11;
    // Past 'z' the letters go on with capitals: species 38 becomes 27, and 27 + 38 = 65 is 'A'.
    return static_cast<char>(species + 96 <= 'z' ? species + 96 : species + 38);
}

int letter_to_species_for_name(int c) {
    const int i = letter_index(c);
    if (i < 0)
        return SPECIES_UNKNOWN;
    if (i + 1 <= SPECIES_RED_DRACONIAN)
        return i + 1;
    // Undoes the shift by 11 in species_to_letter, plus one because letters count from 0 and
    // species from 1: 'q' has index 16 and gives 28.
    const int species = i + 12;
    return species >= NUM_SPECIES ? SPECIES_UNKNOWN : species;
}

int letter_to_species(int c) {
    const int species = letter_to_species_for_name(c);
    // Only 'p' costs a random draw; other letters leave the random sequence alone.
    return species == SPECIES_RED_DRACONIAN ? random_draconian_colour() : species;
}

int letter_to_class(int c) {
    const int i = letter_index(c);
    // Class numbers start at 0, so the index is the class itself, with no added 1 as for species.
    // The quitter lies inside the valid range and needs its own test.
    if (i < 0 || i == CLASS_QUITTER || i >= NUM_CLASSES)
        return CLASS_UNKNOWN;
    return i;
}

bool is_species_selectable(int species, bool strict) {
    // The upper bound also catches SPECIES_UNKNOWN, so a result of the letter functions can be
    // passed in unchecked.
    if (species <= SPECIES_NONE || species >= SPECIES_VAMPIRE)
        return false;
    // Colours 17 to 24 pass only when strict is false, which suits a character whose colour is
    // already drawn; 25 to 27 are refused either way.
    if (species > SPECIES_RED_DRACONIAN && species <= SPECIES_DRACONIAN_27)
        return !strict && species < SPECIES_DRACONIAN_25;
    return true;
}

bool species_class_allowed(int species, int cls) {
    // These tests also protect the next lines: the class indexes an array, and the species becomes
    // a shift count that must stay below 64.
    if (cls < 0 || cls >= NUM_CLASSES || !is_species_selectable(species, false))
        return false;
    // A species 20 asking for class 2, the priest, is tested as 16; that bit is set in the row
    // through dracs, so the pair is refused.
    const int row_species = species_in_genus(GENPC_DRACONIAN, species) ? SPECIES_RED_DRACONIAN : species;
    return (refused_species[cls] & (species_set{1} << row_species)) == 0;
}

int random_selectable_species() {
    int species = 0;
    // Drawing again on a refusal keeps the accepted species equally likely. Strict mode counts
    // draconians once, and a result of 16 still has no colour drawn.
    do
        species = random2(NUM_SPECIES);
    while (!is_species_selectable(species, true));
    return species;
}

void pick_random_character() {
    int species_pick = SPECIES_UNKNOWN;
    int class_pick = CLASS_UNKNOWN;
    int count = 0;
    for (int species = SPECIES_HUMAN; species < NUM_SPECIES; ++species) {
        // Strict here too, or draconians would enter once per colour and weigh nine times as much
        // as another species.
        if (!is_species_selectable(species, true))
            continue;
        for (int cls = 0; cls < NUM_CLASSES; ++cls) {
            // Picks evenly in one pass without storing the pairs: the nth allowed pair replaces
            // the current pick with chance 1/n. Of three pairs, the first survives with 1/2 * 2/3
            // = 1/3. The count must grow only for allowed pairs, so the order of the two tests
            // matters.
            if (species_class_allowed(species, cls) && one_chance_in(++count)) {
                species_pick = species;
                class_pick = cls;
            }
        }
    }
    // The colour is drawn only after the pair is settled, so it has no effect on the odds above.
    if (species_pick == SPECIES_RED_DRACONIAN)
        species_pick = random_draconian_colour();
    you.species = species_pick;
    you.char_class = class_pick;
}

std::string species_letter_name(char letter) {
    // The cast keeps a char above 127 from turning negative. Keys such as '*' or 0 give the
    // unknown species, which the next line turns into "Random"; 'p' is named without drawing a
    // colour.
    const int species = letter_to_species_for_name(static_cast<unsigned char>(letter));
    return is_species_selectable(species, true) ? species_name(species, 1) : "Random";
}

std::string class_letter_name(char letter) {
    const int cls = letter_to_class(static_cast<unsigned char>(letter));
    return cls == CLASS_UNKNOWN ? "Random" : class_name(cls);
}

bool has_previous_character() {
    // Zero means nothing is remembered, and both halves are needed.
    return current_options.prev_race != 0 && current_options.prev_cls != 0;
}

std::string previous_character_text() {
    option_values& o = current_options;
    // Building the text also changes the options: two '*' keys are recorded as a fully random
    // pick, and the flag stays set after the call.
    if (o.prev_race == '*' && o.prev_cls == '*')
        o.prev_randpick = true;
    if (o.prev_randpick)
        return "Random character";
    // A '?' for the class leaves only the species to name. With '*' for the species alone, the
    // last line gives "Random" followed by the class name.
    if (o.prev_cls == '?')
        return "Random " + species_letter_name(o.prev_race);
    return species_letter_name(o.prev_race) + " " + class_letter_name(o.prev_cls);
}

// Copies the remembered keys and codes as they stand, so a '*' is still a '*' afterwards. The
// prev_randpick flag is not among them.
void use_previous_choices() {
    option_values& o = current_options;
    o.race = o.prev_race;
    o.cls = o.prev_cls;
    o.weapon = o.prev_weapon;
    o.book = o.prev_book;
    o.priest = o.prev_pr;
    o.death_knight = o.prev_dk;
    o.chaos_knight = o.prev_ck;
}
