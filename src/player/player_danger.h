// Whether the monsters in sight threaten the player: a logarithmic estimate the chaos god and
// random teleportation consult.
#pragma once

// Over the hostile living monsters in sight: sum += ln(kill value) for each, and largest the
// logarithm of the first of the highest value. The caller starts both at 0.0.
void sum_monster_threat(double& sum, double& largest);
// Danger when the sum exceeds 1.3 x ln(experience) or the largest half of it; with no
// experience at all the player is always in danger.
bool player_in_danger();
