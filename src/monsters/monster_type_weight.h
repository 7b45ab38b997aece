// The corpse weight of a monster type, the mass of its corpse.
#pragma once

// 0 when the type leaves no corpse; a type without a record weighs what the fallback record does.
int monster_type_weight(int type);
