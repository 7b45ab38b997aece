// Spells that move the player, a monster or an item through space: Semi-Controlled Blink,
// Swap, Bend, Dispersal, Apportation and Portaled Projectile.
#pragma once

struct bolt;

// The cell callbacks of the neighbour and ring walkers: (x, y, power, extra).
// A blink of 2 to 7 cells in the direction of the chosen neighbour; in the Abyss a new area.
// 0 when no near free cell in sight was found (the player stays), else 1.
int semi_controlled_blink_toward(int x, int y, int power, int extra);
// 0 without a monster there, else 1.
int swap_with_monster_at(int x, int y, int power, int extra);
// 0 without a monster there; else the damage dealt, or 1 when it took none.
int bend_space_at(int x, int y, int power, int extra);
// 0 without a monster there, else 1.
int disperse_monster_at(int x, int y, int power, int extra);

// The direction prompt and the callback on the chosen neighbour, with "Nothing appears to
// happen." when it did nothing; false only when the prompt was cancelled (nothing is spent).
bool cast_semi_controlled_blink(int power);
bool cast_bend(int power);
// -1 when the direction prompt was cancelled, else the callback's result.
int cast_swap(int power);
// Every monster next to the player may be teleported away.
void cast_dispersal(int power);
// -1 when the prompt was cancelled or the player's own cell picked, 1 when an item moved,
// else 0.
int cast_apportation(int power);
// A missile thrown through a portal straight at the aimed bolt's target; false when nothing
// was attempted.
bool cast_portaled_projectile(int power, bolt& beam);
