// Time passing on a level the player was away from.
#pragma once

// With N = elapsed / 10 turns: the turn event, the monsters' healing, enchantments and
// wandering as if they had moved all that time, then every cloud goes. Draws.
void catch_up_level(double elapsed);
