// What each species gains at a new experience level beyond hit points, magic and the choice.
#pragma once

// The hit-point and magic adjustments of a level; either may be negative.
struct level_adjustment {
    int hit_points = 0;
    int magic = 0;
};

// The species' gains at the new level: adjustments, attribute rises, messages, innate
// mutations and, for a Demonspawn, its demonic powers when due.
level_adjustment species_level_gains(int species, int level);

// Whether a Demonspawn with powers powers received is due one at the new level, before the
// chance draw: 0 no, 1 surely, 2 with one chance in 3.
int demonic_power_due(int powers, int level);
