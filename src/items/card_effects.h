// What each drawn card does, at the power of the deck it came from.
#pragma once

// Applies the card; false only when a damaging card found no monster in view or its aim was
// cancelled (the card god is disappointed then).
bool card_effect(int card, int rarity);

// Over the seen cells of the 18 by 18 window around the player, each monster becomes the
// choice with chance 1/count (the count starting at start); NO_MONSTER when none was chosen.
int random_visible_monster(int start);

// Swaps places with a random visible monster when both can live on the other's cell; the
// player arrives as on any move (water, lava, traps). "You spin around." otherwise.
void card_swap();
