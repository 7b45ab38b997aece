// Summon Elemental: an elemental rises from the material of the cell the player points at.
#pragma once

// forced_kind 0 takes the kind the material gives, else only that elemental type may come;
// extra_hostility is the percentage chance that it comes hostile whatever the skills. -1 when
// the player cancelled, else whether an elemental came.
int cast_summon_elemental(int power, int forced_kind, int extra_hostility);
