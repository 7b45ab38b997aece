// Mutation numbers, 0 to 85; 86 names none.
#pragma once

// TODO: the rest of the 86 mutations with the mutation model.
enum mutation_type : int {
    MUT_HORNS = 32,
    MUT_FRAIL = 41,
    MUT_ROBUST = 42,
    NUM_MUTATION_TYPES = 86,
};
