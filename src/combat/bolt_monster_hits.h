// A bolt reaching a monster: hit or miss, armour, resistances, damage and death, and the
// poison, fire, curare and nets that named missiles bring.
#pragma once

struct bolt;
class monsters;

// The range the bolt uses up on the monster (1000 stops it).
int bolt_affect_monster(bolt& beam, monsters& monster);
// The damage left after the monster's resistances; without effects silent and harmless.
int bolt_damage_monster(monsters& monster, bolt& beam, int damage, bool with_effects);
// Covers the monster in liquid fire unless it resists fire.
void sticky_flame_monster(int monster_index, int source, int levels);
// Poison and loss of breath; true when the monster died of it.
bool curare_monster(bolt& beam, monsters& monster, int source, int levels);
// Death through kill_monster with the bolt's killer kind and source monster.
void bolt_kill_monster(monsters& monster, const bolt& beam);
// A hit mimic teleports away, at once two times in three.
void mimic_reacts_to_hit(monsters& monster);
