// One item of a pack stack sent off as a missile: launched, thrown by hand or thrown
// awkwardly, with its to-hit, damage, range and brand worked out, its flight, landing or
// return, and the time and noise of the shot.
#pragma once

#include "world/target_result.h"

struct bolt;

// throw_item's accuracy bonus when there is none.
constexpr int NO_ACCURACY_BONUS = 32767;

// beam comes with the bolt defaults. target: the cell or direction the caller chose (the
// throw and fire commands choose it first; a portaled shot uses the bolt's own target and
// passes null). Without a target an unportaled shot throws nothing and returns false.
// True only when a portaled missile struck something on its target cell.
bool throw_item(bolt& beam, int slot, bool portaled, int accuracy_bonus, const target_result* target);
