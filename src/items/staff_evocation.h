// Evoking a wielded staff that is no rod: only the staff of channeling has a power.
#pragma once

#include "items/evocation_result.h"
#include "world/item_record.h"

// The staff of channeling draws magic from the air when the player's magic is short of its
// maximum and the Evocations roll succeeds, and is identified by it; a failed roll still takes
// the turn. Any other staff is unevocable.
evocation_result evoke_plain_staff(item_record& staff);
