// Liquids laid over a level: lake blobs, many lakes, a wide pool, a river across the hexagon and a ragged ellipse.
#pragma once

// Nothing for a box narrower or shorter than 5. A blob of the feature on the floor cells of
// the box's inside, its edges wandering row by row.
void lake_blob(int feature, unsigned char x1, unsigned char y1, unsigned char x2,
               unsigned char y2);

// 20 to 28 lake blobs, each in a box of plain floor, within 30,000 attempts.
void place_lakes(int feature);

// One irregular pool; nothing in the Crypt or the Tomb. Cells with a feature from 80 to 161,
// the Hell exit, a monster or an item are kept.
void wide_pool(int feature);

// A river of width 2 to 6 across the hexagon at one of three angles, keeping the same cells as
// the wide pool; nothing in the Crypt or the Tomb.
void hex_river(int feature);

// Cells of the ellipse round (cx, cy), a little ragged, become the feature, keeping margin
// cells from the edges. Always false.
bool ragged_ellipse(int cx, int cy, int rx, int ry, int feature, int margin);
