// The spells of air and ice: Condensation Shield, Silence, Static Discharge with its arcing
// lightning, and Conjure Ball Lightning.
#pragma once

// "The spell fizzles." with a shield worn or a ring of flames running; else the disc of
// vapour forms or grows, at most 30 turns.
void cast_condensation_shield(int power);
// Sets the silence marker and lengthens the silence, at most 100 turns.
void cast_silence(int power);
// Lightning on some occupied cells next to the caster.
void cast_static_discharge(int power);
// 3 to 8 friendly, short-lived balls of lightning near the caster.
void cast_conjure_ball_lightning(int power);

// A strike of lightning on the cell at power: the player or a monster that neither resists
// electricity nor flies is hurt, and the lightning may arc on to a neighbour at a lower
// power; the damage dealt, arcs included.
int lightning_strike_at(int x, int y, int power, int extra);
