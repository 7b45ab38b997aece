// The slow world update: what happens each time 200 units of game time have passed.
#pragma once

// In order: the Hells' menace, disease or stat recovery, deterioration, magical contamination
// and its release, staves known by use, the god, forgetfulness, rotting on the floor and in the
// pack, and the practice of stealth or armour. elapsed is the time since the previous update.
void periodic_world_effects(double elapsed);
