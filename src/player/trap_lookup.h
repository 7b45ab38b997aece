// The level's trap table read by cell: which trap, if any, lies on a cell.
#pragma once

// The type answered for a cell without a trap.
constexpr int TRAP_TYPE_NONE_HERE = 11;

// The lowest slot whose cell is (x, y) and whose type is not the free mark; -1 when none.
int find_trap_at(int x, int y);
// That slot's type, or 11.
int trap_type_at(int x, int y);
