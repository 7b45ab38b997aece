// Finding the throwing net that lies on a cell.
#pragma once

// The first throwing net in the cell's stack, head first; with holding_only only one that holds
// a creature (plus2 set). 501 when none.
int find_net_at(int x, int y, bool holding_only);
