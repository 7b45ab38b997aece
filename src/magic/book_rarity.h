// How rare each kind of spell book is.
#pragma once

// 1 common to 100, which is never made at random; any kind outside 0 to 47 gives 1.
int book_rarity(int kind);
