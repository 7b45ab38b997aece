#include "names/mutation_type.h"

// TODO: the note texts of the mutation table, with the mutation model.
const char* mutation_note_name(int, int) {
    return "";
}
