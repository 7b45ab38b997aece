// Stands in for the spell table's index until the table itself is built.
#include "magic/spell_table.h"

void init_spell_index() {}
