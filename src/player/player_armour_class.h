// The player's armour class: worn armour with its make, skills, spells, species, mutations and
// forms, counted in hundredths and truncated.
#pragma once

int player_armour_class();
// The armour-class hundredths a skin or scale mutation gives at level 0 to 3; 0 for others.
int mutation_armour_hundredths(int mutation, int level);
