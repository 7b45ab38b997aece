// The spells that fill cells with clouds, and the fire conjurations built on bolts: Freezing,
// Poisonous and Mephitic Cloud, Conjure Flame, Fireball and Fire Storm.
#pragma once

struct bolt;

// 8 to 10 cells of the cloud type and owner spread from the bolt's target at the power; true.
bool cast_big_cloud(int power, int cloud_type, int owner, const bolt& beam);
// A ball of vapour fired along the aimed bolt, which bursts into a stinking cloud where it
// stops; true.
bool cast_mephitic_cloud(int power, bolt& beam);
// A flame cloud on a seen cell the player picks, or more fire in a flame cloud already there;
// false when the player gave up (nothing is spent).
bool cast_conjure_flame(int power);
// The fireball of the zap table along the aimed bolt; true.
bool cast_fireball(int power, bolt& beam);
// A blast of lava-hot fire of radius 2, or 3 when random2(power) exceeds 75, at the aimed
// target; true.
bool cast_fire_storm(int power, bolt& beam);
