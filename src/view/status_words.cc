// The words the status summary and the status report share for conditions and abilities.
#include "view/status_words.h"

#include "names/species.h"
#include "world/player.h"

bool runs(const player& p, int duration) { return p.duration[duration] != 0; }

// Levels are tested from the top down, so the first match wins: 6 gives "very", 5 gives "quite".
// Level 0 or less also gives "mildly", so the word alone doesn't show that there is any poison.
const char* poison_adverb(int level) {
    if (level > 10) return "extremely";
    if (level > 5) return "very";
    if (level > 3) return "quite";
    return "mildly";
}

// The trailing space belongs to the word and the middle band is empty, so the result can stand
// directly before another word.
const char* disease_adverb(int level) {
    if (level > 120) return "badly ";
    if (level > 40) return "";
    return "mildly ";
}

const char* magic_resistance_adverb(int mr) {
    if (mr < 10) return "not";
    if (mr < 30) return "slightly";
    if (mr < 60) return "somewhat";
    if (mr < 90) return "quite";
    if (mr < 120) return "very";
    if (mr < 140) return "extremely";
    return "incredibly";
}

// The "un" results end without a space because they join the next word as its prefix.
const char* stealth_adverb(int stealth) {
    if (stealth < 10) return "extremely un";
    if (stealth < 20) return "very un";
    if (stealth < 30) return "un";
    if (stealth < 50) return "fairly ";
    if (stealth < 80) return "";
    if (stealth < 120) return "quite ";
    if (stealth < 160) return "very ";
    if (stealth < 200) return "extremely ";
    return "incredibly ";
}

// Doubling keeps half points apart: a to-hit of 7 comes in as 14 and gives "difficult", 7.5 comes
// in as 15 and gives "hard".
const char* fighting_phrase(int twice_to_hit) {
    if (twice_to_hit <= 0) return "You are completely incapable of fighting";
    if (twice_to_hit < 5) return "Hitting even clumsy monsters is extremely awkward";
    if (twice_to_hit < 10) return "Hitting average monsters is awkward";
    if (twice_to_hit < 15) return "Hitting average monsters is difficult";
    if (twice_to_hit < 20) return "Hitting average monsters is hard";
    if (twice_to_hit < 30) return "Very agile monsters are a bit awkward to hit";
    if (twice_to_hit < 45) return "Very agile monsters are a bit difficult to hit";
    if (twice_to_hit < 60) return "Very agile monsters are a bit hard to hit";
    if (twice_to_hit < 100) return "You feel comfortable with your ability to fight";
    return "You feel confident with your ability to fight";
}

bool regenerating(const player& p) {
    const bool vampire = p.species == SPECIES_VAMPIRE;
    // For a Vampire the duration counts only from hunger_state 4 up; from 6 the result is true
    // even without it.
    return (runs(p, DURATION_REGENERATION) && !(vampire && p.hunger_state <= 3)) ||
           (vampire && p.hunger_state >= 6);
}
