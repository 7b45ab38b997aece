// Finding the shop whose entrance is at a cell of the current level.
#pragma once

struct shop_record;

// The record of the shop entrance at the storage cell, or null.
const shop_record* shop_at(int x, int y);
