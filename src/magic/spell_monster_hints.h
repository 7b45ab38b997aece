// What a spell tells a monster about when to cast it.
#pragma once

// A monster casts the spell only at a foe; false for a number outside 0 to 222.
// TODO: read the spell's record once the spell table exists.
bool spell_aimed_at_foe(int spell);
