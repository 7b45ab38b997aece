// The words the status summary and the status report share for conditions and abilities.
#pragma once

class player;

// The duration's counter is not 0.
bool runs(const player& p, int duration);
// "mildly" (1-3), "quite" (4-5), "very" (6-10), "extremely".
const char* poison_adverb(int level);
// "mildly " (1-40), "" (41-120), "badly ".
const char* disease_adverb(int level);
// "not" below 10 up to "incredibly" from 140.
const char* magic_resistance_adverb(int mr);
// "extremely un" below 10 up to "incredibly " from 200.
const char* stealth_adverb(int stealth);
// The sentence, without its end, for twice the melee to-hit.
const char* fighting_phrase(int twice_to_hit);
// The regeneration duration (not for a hungry Vampire) or a well-fed Vampire.
bool regenerating(const player& p);
