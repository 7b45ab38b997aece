// Torment: unholy pain for every creature around a cell.
#pragma once

// The number of cells affected.
int torment(int source, int x, int y);
// 0 or 1.
int torment_square(int x, int y, int power, int source);
