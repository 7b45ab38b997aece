// Turning a new character's choices into the start of a new game.
#pragma once

// TODO: create_character and the rest of the new-game set-up.

// Draws the start depths of branches 1 to 13 of the branch table for a new game.
void randomise_branch_depths();
