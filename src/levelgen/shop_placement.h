// Filling a shop of the level being built: its keeper, greed and stock.
#pragma once

// The class of a shop's stock; 255 any. A weapon shop sells missiles one time in 5 (a draw).
int shop_item_class(int type);

// The bound on the items made for one stock place before the stocking ends.
constexpr int shop_item_attempts = 1000;

// The first free shop slot becomes a shop of the type (255 random) at (x, y), with stock by
// level; a representative shop holds one item of each kind from 0 up. Nothing when all 15
// slots are in use. Notes are off while it is filled.
void place_shop(int level, int x, int y, int type, bool representative);
