// Enchantments running down: the pass of each monster action and the catch-up when the player
// comes back to a level.
#pragma once

class monsters;

// Each enchantment's rule for one action, in kind order, stopping once the monster is dead.
void monster_enchantment_timeouts(monsters& monster);
// amount: how far the level fell behind (a tenth of the time the player was away).
void monster_catch_up_enchantments(monsters& monster, int amount);
