// The spells that mend the caster or a neighbour and trade flesh for magic: healing by
// direction, Cure Poison, Death's Door, Revivification and Sublimation of Blood.
#pragma once

// Base capped at 50, healing base + 2d(base) - 2: 0 cancelled, 1 healed or tried, -1 nothing
// on the chosen cell.
int cast_healing(int base);
int heal_in_direction(int amount);
void cast_cure_poison(int power);
// The hit points Death's Door holds the player at: Necromancy / 2, plus piety / 15 for a
// follower of Kikubaaqudgha in good standing.
int deaths_door_hit_points();
void cast_deaths_door(int power);
// False, changing nothing, at full health or with 20 or fewer maximum hit points.
bool cast_revivification(int power);
void cast_sublimation_of_blood(int power);
