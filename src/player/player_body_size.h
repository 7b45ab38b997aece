// The player's body size class, from the species and the running transformation.
#pragma once

// 0 tiny to 7 huge, 3 man-sized. Part 1 is the torso; base ignores the transformation.
int player_body_size(int part, bool base);
