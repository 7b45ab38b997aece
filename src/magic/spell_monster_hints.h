// What a spell tells a monster about when to cast it: spell_aimed_at_foe and
// spell_not_self_utility read the spell's record.
#pragma once

#include "magic/spell_table.h"
