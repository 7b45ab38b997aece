// Whether a monster type's corpse can become a skeleton.
#pragma once

// A zombie size and a corpse weight, and not boneless; false for a type without a record.
bool monster_type_has_skeleton(int type);
