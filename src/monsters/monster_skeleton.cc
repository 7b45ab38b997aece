// Whether a monster type's corpse can become a skeleton.
#include "monsters/monster_skeleton.h"

#include "monsters/monster_species.h"

bool monster_type_has_skeleton(int type) {
    const monster_type_record* record = monster_record(type);
    if (!record || invalid_monster_type(type))
        return false;
    return record->zombie_size != 0 && record->weight != 0 && !(record->class_flags & mf_boneless);
}
