// The direct spell effects of monsters (hellfire, smiting, brain feeding), carried in a bolt.
#pragma once

struct bolt;

// The effect on the caster's monster foe.
void smite_monster(bolt& beam, int caster);
// The effect on the player.
void smite_player(bolt& beam);
