// The screen on which a tutorial character is chosen, opened by "T" on the species and class
// screens of a new character.
#pragma once

enum class tutorial_choice {
    chosen,
    // Species and class are cleared; the creation screens show the one asked for.
    back_to_species,
    back_to_classes,
};

// Keys: a to c choose, '*' one of them at random, Space back to the classes, Backspace (or
// 127) back to the species, 'X' ends the program with "Goodbye!" and code 0. Other keys are
// ignored.
tutorial_choice choose_tutorial();
