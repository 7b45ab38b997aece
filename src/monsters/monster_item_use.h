// Monsters using what they carry: drinking potions, reading scrolls, zapping wands, and
// picking up or dissolving the items under them.
#pragma once

class monsters;
struct bolt;

// Each returns whether the action was used. What the player saw the monster use becomes
// known (or tried, for a wand whose unseen enchantment showed nothing).

// One time in 3: healing when at most half hurt (not for the undead, nonliving or plants),
// speed or invisibility only in the player's view, through the beam record.
bool monster_drink_potion(monsters& monster, bolt& beam);
// One time in 3: summoning in view, blinking in view when fleeing or netted, teleportation
// when fleeing or netted.
bool monster_read_scroll(monsters& monster);
// In the player's view, a wand with charges, on a coin flip: aimed by the wand's kind at the
// monster itself or, when the tracer finds the shot worth it, at its target.
bool monster_zap_wand(monsters& monster, bolt& beam);
// A monster picks up the first item of its cell it wants (the action used); a jelly
// dissolves items there instead and keeps its action.
bool monster_eat_items(monsters& monster);
