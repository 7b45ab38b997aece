// Fulsome Distillation: a corpse on the player's cell turned into a potion by its monster.
#pragma once

// Asks about each corpse on the player's cell; "The spell fizzles." when none was chosen.
void cast_fulsome_distillation(int power);
// The potion a corpse of the monster type gives, before the weakening roll: strong means a
// rotting corpse of a monster with 5 or more hit dice.
int distilled_potion(int monster_type, bool strong);
// The weaker potion a failed distillation gives instead.
int weakened_potion(int potion);
