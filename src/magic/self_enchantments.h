// The spells that put a timed enchantment on the caster: each adds turns to the player's
// durations, caps the sum and says so on the plain channel. The countdowns and their end
// messages belong to the timed-effect tick.
#pragma once

// Flame ring + 5 + power/10 + random2(power)/5 (cap 50), then one tick at once.
void cast_ring_of_flames(int power);
// Teleport control + 10 + random2(power), cap 50.
void cast_teleport_control(int power);
// Resist poison + 10 + random2(power), cap 100.
void cast_resist_poison(int power);
// Insulation + 10 + random2(power), cap 100.
void cast_insulation(int power);
// Deflect missiles + 15 + random2(power), cap 100.
void cast_deflect_missiles(int power);
// Repel missiles + 8 + 2 dice of power sides, cap 100.
void cast_repel_missiles(int power);
// Regeneration + 5 + 2 dice of power/3 + 1 sides, cap 100.
void cast_regeneration(int power);
// Swiftness + 20 + random2(power), cap 100; refused in water, and when not running and a step
// takes 6 or less already.
void cast_swiftness(int power);
// Levitation and controlled flight each + 25 + random2(power) + random2(power), cap 100; the
// carried weight is recomputed.
void cast_flight(int power);
// Stone mail + 20 + random2(power) + random2(power), cap 100; refused while icy armour or
// stoneskin runs.
void cast_stonemail(int power);
// Icy armour + 20 + random2(power) + random2(power), cap 50; refused over heavy body armour and
// while stone mail or stoneskin runs, the refusal said only when not quiet.
void cast_ozocubus_armour(int power, bool quiet);
// Confusing touch + 5 + random2(power)/5, cap 50.
void cast_confusing_touch(int power);
// Blade bond + 8 + random2(power)/10, cap 25; false, changing nothing, without a wielded short
// blade.
bool cast_sure_blade(int power);
// Death channel + 15 + random2(power/3 + 1), cap 100; false with "Nothing appears to happen."
// at 30 turns or more.
bool cast_death_channel(int power);
// A berserk rage the player chose.
void cast_berserker_rage();
// Ends poison, rot, confusion, slowness, disease and paralysis.
void cast_purification();
// Lengthens every running effect that a spell or potion of its own can lengthen, each with that
// spell's message, and may contaminate the player.
void cast_extension(int power);

// One turn of the flame ring: one turn less and, while it lasts, flames on the open cloudless
// cells around the player.
void tick_ring_of_flames();
// The enchantments end at their next tick (levitation and flight of 100 or more stay), and some
// contamination goes. The caller says "You sense a dampening of magic.".
void dispel_enchantments();
