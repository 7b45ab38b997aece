// Special acts that some monster types use as their action: goading allies into a rage, an orc
// leader's battle cry, and the mind attack and glowing eyes of the magical statues.
#pragma once

class monsters;

// The goader and the target on one side, the target's foe alive and no closer to the goader
// than to the target: the target goes berserk (true), with a message when the goader is seen.
bool goad(monsters& goader, monsters& target);
// Goads the monsters within 3 that could rage now, in slot order, going on to the next with a
// chance of 1 in 3n + 3 after the n-th; true when it stopped after a goad, false when the
// monsters ran out.
bool goad_nearby(monsters& goader);
// Rallies the crier's lesser orcs to blood-lust, with a roar and a noise when any answered.
// Always false: the cry does not use up the action.
bool battle_cry(monsters& monster);
// Two chances in three, when the statue sees the player (else one more chance in three
// first): a miscast strikes the player's mind (true). Draws.
bool statue_mind_attack(monsters& monster);
// On the same chances: the statue's eyes glow and a demon comes beside the player (true).
bool gaze(monsters& monster);
