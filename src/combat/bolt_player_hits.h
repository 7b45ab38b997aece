// A bolt reaching the player: enchantments through the player's own effects, or the hit roll
// with blocks and deflection, armour, resistances, named missiles and the elements.
#pragma once

struct bolt;

// The range the bolt uses up on the player (1000 stops it).
int bolt_affect_player(bolt& beam);
// Hurts the player with the bolt's cause of death.
void bolt_damage_player(int damage, const bolt& beam);
