// The active powers of the four fixed artefact staves that the evoke command calls on.
#pragma once

#include "items/evocation_result.h"
#include "world/item_record.h"

// The power of the wielded fixed artefact: the Staff of Dispater, the Sceptre of Asmodeus, the
// Staff of Olgreb or the Staff of Wucad Mu. A power whose condition fails does nothing but
// still takes the turn; any other weapon is unevocable.
evocation_result evoke_artefact_power(const item_record& weapon);
