// Magical contamination during the slow world update: how it grows and how it is released.
#pragma once

// Invisibility and haste (not berserk) may each add 1, mutagenic artefacts add more; with
// neither invisibility nor haste it may fall by 1. Told only when its level changes.
void gain_contamination();

// One time in two, at a stored contamination of at least 5 and at least random2 (50): the
// wild energies are released; the contamination falls by random2 (it / 4) + 1.
void release_contamination();
