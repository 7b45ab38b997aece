// The player's shield class and the strength of a block.
#pragma once

// Without a shield: 2 + Evocations / 6 for the magical shield, plus 2 + Ice Magic / 6 for the
// icy shield while no flame ring burns; with one: its base (shield 5, buckler 3, large shield
// 7) x (Shields + 20) / 20 + its plus.
int player_shield_class();
// -100 when the shield class is 0; else the random strength of one block. Draws.
int player_shield_block_value();
