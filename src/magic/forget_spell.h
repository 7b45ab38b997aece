// Forgetting one of the player's known spells at random.
#pragma once

// One known spell slot, each with an equal chance (a slot replaces the choice with chance 1 in
// the number seen so far), is forgotten; false, drawing nothing, when no spell is known.
bool forget_random_spell();
