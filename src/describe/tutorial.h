// The tutorial's hints, as the rest of the game raises them.
#pragma once

// Shows the hint once, when it is pending; x and y name the cell a hint is about, else 0.
void tutorial_event(int hint, int x = 0, int y = 0);
// The advice shown after a death in a tutorial game.
void tutorial_death_advice();
