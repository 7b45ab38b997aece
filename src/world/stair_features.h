// Which terrain features are staircases and gates, and which lead to another level.
#pragma once

// Staircases and gates: the Hell entrance, the stone and rock stairs, the Hells' entrances,
// and the branch entrances and exits.
bool feature_is_stair(int feature);

// A staircase or gate, the labyrinth entrance, the Abyss gate or a Pandemonium gate.
bool feature_changes_level(int feature);
