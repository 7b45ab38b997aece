// The spells, god powers and cards that call creatures to the player's side or against the
// player. Every creature comes through summon_monster_near near the player's cell; when one
// finds no free cell the placement says so and the next one is tried.
#pragma once

// Summon Swarm: two to eight insects. god_gift makes them god gifts; force_hostile (or a weak
// casting) makes them hostile. True when at least one came.
bool cast_summon_swarm(int power, bool force_hostile, bool god_gift);
// One creature of the type with its own message; a demon may come out hostile. The slot, or -1.
int cast_summon_creature(int power, int type, bool god_gift);
void cast_summon_scorpions(int power);
// Abominations and tentacled monstrosities, at the risk of a point of intelligence.
void cast_summon_horrible_things(int power);
// Wraiths and spectral warriors; the call sickens the living who are not protected.
void cast_summon_wraiths(int power);
// Up to five rats, bats and quokkas, the bigger ones rarer.
void cast_summon_small_mammals(int power);
// One berserk ally, stronger with more piety: a god's gift.
void summon_berserker();
// Up to eight beasts, of one kind or of many, some of which may turn on the player.
void summon_beasts(int power);
