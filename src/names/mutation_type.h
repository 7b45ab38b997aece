// Mutation numbers, 0 to 85; 86 names none.
#pragma once

// TODO: the rest of the 86 mutations with the mutation model.
enum mutation_type : int {
    MUT_POISON_IMMUNITY = 9,
    MUT_CARNIVOROUS = 10,
    MUT_HERBIVOROUS = 11,
    MUT_COLD_RESISTANCE = 13,
    MUT_REGENERATION = 15,
    MUT_FAST_METABOLISM = 16,
    MUT_SLOW_METABOLISM = 17,
    MUT_TRANSLOCATION_CONTROL = 21,
    MUT_FAST_MOVEMENT = 24,
    MUT_ACUTE_EYESIGHT = 25,
    MUT_DEFORMED = 26,
    MUT_SENSE_SURROUNDINGS = 29,
    MUT_HORNS = 32,
    MUT_FORGETFULNESS = 35,
    MUT_DETERIORATION = 38,
    MUT_BLURRY_VISION = 39,
    MUT_FRAIL = 41,
    MUT_ROBUST = 42,
    MUT_TORMENT_IMMUNITY = 43,
    MUT_NEGATIVE_ENERGY_RESISTANCE = 44,
    MUT_CLAWS = 58,
    MUT_HOOVES = 59,
    NUM_MUTATION_TYPES = 86,
};

// The mutation's text for notes at a level 1 to 3.
const char* mutation_note_name(int mutation, int level);
