// The ranks of piety that the character screens show as asterisks and powers are granted by.
#pragma once

// 7, 6, 5, 4, 3, 2 or 1 for piety of at least 161, 120, 100, 75, 50, 30 or 6; 0 below 6.
int piety_star_level(int piety);
