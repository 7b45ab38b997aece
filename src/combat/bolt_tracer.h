// What a tracer counts: the friends and foes of its firer that the flight would reach.
#pragma once

struct bolt;
class monsters;

// Counts the player (guessing an unseen player's cell); false when the guess refused.
bool tracer_count_player(bolt& beam);
// Counts the monster as friend or foe with the power given.
void tracer_count_monster(bolt& beam, const monsters& monster, int power);
