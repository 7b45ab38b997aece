// Spells that hurt one monster directly, with no bolt flying: the touch spells, Vampiric
// Draining, the god power that drains everything in view, Airstrike and Smiting.
#pragma once

struct target_result;

// Touch flavours: crushing lets no resistance act; the others act as bolts of their element.
constexpr int touch_crush = 0;
constexpr int touch_burn = 2;
constexpr int touch_freeze = 3;
constexpr int touch_arc = 5;

// Asks a direction and strikes the monster next to the player there. -1 when the player
// cancelled or pointed at the own cell, else 1 (0 when nobody stood there).
int cast_touch_spell(int power, int flavour);
// Life from the adjacent monster in the aimed direction heals the player; the undead and
// demons lash back.
void cast_vampiric_draining(int power, const target_result& target);
// Every living monster in view gives up some life to the player.
void drain_life(int power);
// The air strikes the monster on the aimed cell; false (the spell fizzles) when nobody is there.
bool cast_airstrike(int power, const target_result& target);
bool cast_smiting(int power, const target_result& target);
