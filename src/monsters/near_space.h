// A random free cell a short way from a point, for blinks and arrivals.
#pragma once

// A cell within 6 of (x, y) that is at least shallow water, holds no monster and is not the
// player's; unless adjacent is allowed at least 3 away; with only_visible one the player sees.
// Gives up after 150 tries (the point itself never counts as one) or 1500 draws, leaving out
// untouched.
bool random_near_space(int x, int y, int& out_x, int& out_y, bool allow_adjacent, bool only_visible);
