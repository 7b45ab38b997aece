// The groups of ability effects behind perform_ability_effect, and what they share: aiming,
// zapping and practice. Each group answers no value for an ability that is not its own.
#pragma once

#include <optional>

struct bolt;

// Asks for a target as an aimed spell does, at foes, with a clear path; false when cancelled.
bool aim_ability(bolt& beam);
// Aims and fires the zap at that power; false when cancelled.
bool aim_and_zap(int zap, int power);
// "You can't do that yet." while the breath timeout runs.
bool breath_still_recovering();
// The player's Invocations level (the Evocations level is items/evocation_result.h's).
int invocations_level();
// Practice of Invocations after a god power.
void practise_invocations(int times);
// The refusal of a body that is hungry or worse, with the text given; true when refused.
bool refused_for_hunger(const char* text);
std::optional<bool> perform_innate_ability(int ability);
std::optional<bool> perform_breath(int ability);
std::optional<bool> perform_god_power(int ability);
std::optional<bool> perform_makhleb_power(int ability);
std::optional<bool> perform_lugonu_power(int ability);

// The leap out of the shadows: a target cell and a wall behind to push off from; true when the
// leap was started as an activity.
bool leap_from_shadows();
// Space bends round the player, who blinks and is hurt by it.
void bend_space();
// Warps the six cells round the player.
void bend_space_ring(int power);
// Warps the monster on (x, y): 1 when a monster was there, else 0.
int warp_monster_at(int x, int y, int power);
