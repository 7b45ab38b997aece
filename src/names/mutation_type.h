// Mutation numbers, 0 to 85; 86 names none.
#pragma once

#include <string>

enum mutation_type : int {
    MUT_TOUGH_SKIN = 0,
    MUT_STRONG = 1,
    MUT_CLEVER = 2,
    MUT_AGILE = 3,
    MUT_GREEN_SCALES = 4,
    MUT_THICK_BLACK_SCALES = 5,
    MUT_SUPPLE_GREY_SCALES = 6,
    MUT_BONE_PLATES = 7,
    MUT_REPULSION_FIELD = 8,
    MUT_POISON_IMMUNITY = 9,
    MUT_CARNIVOROUS = 10,
    MUT_HERBIVOROUS = 11,
    MUT_HEAT_RESISTANCE = 12,
    MUT_COLD_RESISTANCE = 13,
    MUT_SHOCK_IMMUNITY = 14,
    MUT_REGENERATION = 15,
    MUT_FAST_METABOLISM = 16,
    MUT_SLOW_METABOLISM = 17,
    MUT_WEAK = 18,
    MUT_DOPEY = 19,
    MUT_CLUMSY = 20,
    MUT_TRANSLOCATION_CONTROL = 21,
    MUT_SPACE_DISTORTION = 22,
    MUT_MAGIC_RESISTANCE = 23,
    MUT_FAST_MOVEMENT = 24,
    MUT_ACUTE_EYESIGHT = 25,
    MUT_DEFORMED = 26,
    MUT_TELEPORT_AT_WILL = 27,
    MUT_SPIT_POISON = 28,
    MUT_SENSE_SURROUNDINGS = 29,
    MUT_BREATHE_FLAMES = 30,
    MUT_SHORT_TRANSLOCATION = 31,
    MUT_HORNS = 32,
    MUT_STRONG_STIFF = 33,
    MUT_FLEXIBLE_WEAK = 34,
    MUT_FORGETFUL = 35,
    MUT_CLARITY = 36,
    MUT_TEMPER = 37,
    MUT_DETERIORATION = 38,
    MUT_BLURRY_VISION = 39,
    MUT_MUTATION_RESISTANCE = 40,
    MUT_FRAIL = 41,
    MUT_ROBUST = 42,
    MUT_TORMENT_IMMUNITY = 43,
    MUT_NEGATIVE_ENERGY_RESISTANCE = 44,
    MUT_SUMMON_MINOR_DEMONS = 45,
    MUT_SUMMON_DEMONS = 46,
    MUT_HURL_HELLFIRE = 47,
    MUT_CALL_TORMENT = 48,
    MUT_RAISE_DEAD = 49,
    MUT_CONTROL_DEMONS = 50,
    MUT_PANDEMONIUM_TRAVEL = 51,
    MUT_DEATH_STRENGTH = 52,
    MUT_CHANNEL_HELL = 53,
    MUT_DRAIN_LIFE = 54,
    MUT_THROW_FLAMES = 55,
    MUT_THROW_FROST = 56,
    MUT_SMITE = 57,
    MUT_CLAWS = 58,
    MUT_HOOVES = 59,
    MUT_SHARP_TEETH = 60,
    MUT_EXHALE_POISON = 61,
    MUT_STINGER = 62,
    MUT_LARGE_WINGS = 63,
    MUT_BLUE_SIGILS = 64,
    MUT_GREEN_SIGILS = 65,
    MUT_RED_SCALES = 70,
    MUT_NACREOUS_SCALES = 71,
    MUT_RIDGED_GREY_SCALES = 72,
    MUT_METALLIC_SCALES = 73,
    MUT_BLACK_SCALES = 74,
    MUT_WHITE_SCALES = 75,
    MUT_YELLOW_SCALES = 76,
    MUT_BROWN_SCALES = 77,
    MUT_BLUE_SCALES = 78,
    MUT_PURPLE_SCALES = 79,
    MUT_SPECKLED_SCALES = 80,
    MUT_ORANGE_SCALES = 81,
    MUT_INDIGO_SCALES = 82,
    MUT_KNOBBLY_RED_SCALES = 83,
    MUT_IRIDESCENT_SCALES = 84,
    MUT_PATTERNED_SCALES = 85,
    NUM_MUTATION_TYPES = 86,
};

// As an argument of gain_mutation: a random mutation, a random bad one, a random one weighted
// towards the good ones.
constexpr int RANDOM_MUTATION = 100;
constexpr int RANDOM_BAD_MUTATION = 101;
constexpr int RANDOM_GOOD_MUTATION = 102;

// The six mutations that count up to 14 levels and change an attribute.
bool is_attribute_mutation(int mutation);

// The mutation's screen text at a level 1 to 3 (the six attribute mutations take any level):
// a level's empty text falls back to the first; an attribute mutation is its prefix, the
// level and ")."; empty outside the table.
std::string mutation_note_name(int mutation, int level);
