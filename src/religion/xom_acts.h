// The chaos god's acts on the player: the good and the bad ladders, tried in order with a
// strength (severity) that makes the bigger acts likelier.
#pragma once

class monsters;

// Severity below 1 counts as 1. Nice, unless one time in five: good acts until one is done;
// otherwise bad acts until one is done. For a worshipper the mood then turns over on a coin
// flip (200 - mood, held within 0 to 255).
void xom_act_on_player(bool nice, int severity);

// One pass down the good ladder; true when an act was done.
bool xom_good_act(int severity);
// The bad ladder, from the top again after every pass that did nothing, until an act is done;
// at most 1000 passes (false then).
bool xom_bad_act(int severity);

// The shared steps of both ladders.
// random2(severity) <= k, a fresh draw.
bool xom_step_taken(int severity, int k);
// A natural monster in view changes into a random type, a strong one for the nice act when it
// is friendly and for the naughty act when it is not; false without a natural monster.
bool xom_polymorph_nearby_monster(bool nice);
// "Your body is suffused with distortional energy."; hit points become random2(hp) + 1, at
// least half the maximum.
void xom_distort_body();
