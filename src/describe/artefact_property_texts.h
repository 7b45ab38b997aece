// The lines that tell an artefact's properties, each with its leading "$".
#pragma once

#include <span>

// A property written as its opening, the signed value and ").".
struct artefact_value_line {
    int property;
    const char* opening;
};
// A property written as one line whenever it is not 0.
struct artefact_flag_line {
    int property;
    const char* text;
};

// The seven value lines in the order they are written.
std::span<const artefact_value_line> artefact_value_lines();
// The twelve flag lines from eyesight to anger, in the order they are written.
std::span<const artefact_flag_line> artefact_flag_lines();
// Fire (6) or cold (7) resistance by level; null for 0 and for any other property.
const char* resistance_line(int property, int value);
// Null where the value writes nothing.
const char* negative_energy_line(int value);
const char* stealth_line(int value);
const char* metabolism_line(int value);
const char* mutagenic_line(int value);
