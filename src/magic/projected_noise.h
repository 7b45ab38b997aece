// Projected Noise: a voice calling the player's name from a cell chosen on the level map.
#pragma once

void cast_projected_noise();
