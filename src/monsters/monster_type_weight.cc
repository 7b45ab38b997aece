// The corpse weight of a monster type, the mass of its corpse.
#include "monsters/monster_type_weight.h"

#include "world/monster_species.h"

int monster_type_weight(int type) {
    const monster_type_record* record = monster_record(type);
    return record == nullptr ? 0 : record->weight;
}
