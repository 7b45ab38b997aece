// The special acts of some monster kinds: goading, battle cries, the statues' mind attack and gaze.
#pragma once

class monsters;

// The goader rouses the monsters around it; true when it did.
bool goad_nearby(monsters& goader);
// True when the monster's cry heartened anyone.
bool battle_cry(monsters& monster);
// The orange crystal statue's attack on the player's mind; true when it attacked.
bool statue_mind_attack(monsters& monster);
// The silver statue's glowing eyes; true when they acted.
bool gaze(monsters& monster);
