// The player's species and classes: numbers, names, abbreviations and per-species numbers.
#pragma once

#include <string>

enum species_type : int {
    SPECIES_NONE = 0,
    SPECIES_HUMAN = 1,
    SPECIES_HIGH_ELF = 2,
    SPECIES_GREY_ELF = 3,
    SPECIES_DEEP_ELF = 4,
    SPECIES_SLUDGE_ELF = 5,
    SPECIES_MOUNTAIN_DWARF = 6,
    SPECIES_HALFLING = 7,
    SPECIES_HILL_ORC = 8,
    SPECIES_KOBOLD = 9,
    SPECIES_MUMMY = 10,
    SPECIES_NAGA = 11,
    SPECIES_GNOME = 12,
    SPECIES_OGRE = 13,
    SPECIES_TROLL = 14,
    SPECIES_OGRE_MAGE = 15,
    SPECIES_RED_DRACONIAN = 16,
    SPECIES_WHITE_DRACONIAN = 17,
    SPECIES_GREEN_DRACONIAN = 18,
    SPECIES_YELLOW_DRACONIAN = 19,
    SPECIES_GREY_DRACONIAN = 20,
    SPECIES_BLACK_DRACONIAN = 21,
    SPECIES_PURPLE_DRACONIAN = 22,
    SPECIES_MOTTLED_DRACONIAN = 23,
    SPECIES_PALE_DRACONIAN = 24,
    SPECIES_DRACONIAN_25 = 25,
    SPECIES_DRACONIAN_26 = 26,
    SPECIES_DRACONIAN_27 = 27,
    SPECIES_CENTAUR = 28,
    SPECIES_DEMIGOD = 29,
    SPECIES_SPRIGGAN = 30,
    SPECIES_MINOTAUR = 31,
    SPECIES_DEMONSPAWN = 32,
    SPECIES_GHOUL = 33,
    SPECIES_KENKU = 34,
    SPECIES_MERFOLK = 35,
    SPECIES_VAMPIRE = 36,
    SPECIES_37 = 37,
    SPECIES_38 = 38,
    NUM_SPECIES = 39,
    SPECIES_UNKNOWN = 100,
};

enum class_type : int {
    CLASS_FIGHTER = 0,
    CLASS_WIZARD = 1,
    CLASS_PRIEST = 2,
    CLASS_THIEF = 3,
    CLASS_GLADIATOR = 4,
    CLASS_NECROMANCER = 5,
    CLASS_PALADIN = 6,
    CLASS_ASSASSIN = 7,
    CLASS_BERSERKER = 8,
    CLASS_HUNTER = 9,
    CLASS_CONJURER = 10,
    CLASS_ENCHANTER = 11,
    CLASS_FIRE_ELEMENTALIST = 12,
    CLASS_ICE_ELEMENTALIST = 13,
    CLASS_SUMMONER = 14,
    CLASS_AIR_ELEMENTALIST = 15,
    CLASS_EARTH_ELEMENTALIST = 16,
    CLASS_CRUSADER = 17,
    CLASS_DEATH_KNIGHT = 18,
    CLASS_VENOM_MAGE = 19,
    CLASS_CHAOS_KNIGHT = 20,
    CLASS_TRANSMUTER = 21,
    CLASS_HEALER = 22,
    CLASS_QUITTER = 23,
    CLASS_REAVER = 24,
    CLASS_STALKER = 25,
    CLASS_MONK = 26,
    CLASS_WARPER = 27,
    CLASS_WANDERER = 28,
    NUM_CLASSES = 29,
    CLASS_UNKNOWN = 100,
};

enum species_genus : int {
    GENPC_DRACONIAN = 0,
    GENPC_ELVEN = 1,
    GENPC_DWARVEN = 2,
    GENPC_OGRE = 3,
};

// The species' name as shown; draconians show their colour from experience level 7.
std::string species_name(int species, int level, bool genus_only = false, bool adjective = false);

// Table entries; "XX" (abbreviations) or "" (names) for a number outside the table.
const char* species_abbreviation(int species);
const char* class_abbreviation(int cls);
const char* class_name(int cls);

// Species 1-38 whose abbreviation equals the first two characters, without case; -1 when none.
int species_by_abbreviation(const std::string& text);
// Class 0-28 but 23 whose abbreviation equals the first two characters, without case; -1 when none.
int class_by_abbreviation(const std::string& text);
// The first species whose lower-case name begins with the text (at most 80 characters,
// lower-cased), else the last whose name contains it; -1 when none.
int species_by_name(const std::string& text);
// The species of a name written in the score file; 1 (Human) when none matches.
int species_from_score_name(const std::string& text);

// Experience cost in tenths.
int species_experience_factor(int species);
int species_stealth_factor(int species);

// Mummies, ghouls and vampires.
bool species_is_undead(int species);
// Species 1 to 36: 37 and 38 have no aptitudes and no experience factor, so no character
// may be made of them.
bool species_is_selectable(int species);

// The experience threshold k: experience_for_level(L + 2) points take level L to L + 1.
// (base - 1) x factor / 10, the factor in tenths; 0 for k below 3.
int experience_for_level(int k, int factor);
