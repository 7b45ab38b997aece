/*
 * Builds a mutation's display text from its row in mutation_defs, so init_mutation_table's rows
 * must be in place first.
 */
#include "names/mutation_type.h"

#include "names/mutation_defs.h"

bool is_attribute_mutation(int m) {
    switch (m) {
    case MUT_STRONG: case MUT_CLEVER: case MUT_AGILE: case MUT_WEAK: case MUT_DOPEY: case MUT_CLUMSY:
        return true;
    default:
        return false;
    }
}

std::string mutation_note_name(int m, int level) {
    if (m < 0 || m >= NUM_MUTATION_TYPES)
        return "";
    const mutation_def& row = mutation_defs[m];
    if (is_attribute_mutation(m))
        return row.description[0] + std::to_string(level) + ").";
    // Levels 1-3 read index 0-2; any other level, such as 0 or 4, reads index 0 and stays inside
    // the array.
    const int index = level >= 1 && level <= 3 ? level - 1 : 0;
    const char* text = row.description[index];
    return *text ? text : row.description[0];
}
