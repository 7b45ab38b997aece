// The names of the equipment slots, as lists and scripts show them.
#pragma once

#include <string>

// "Weapon" to "Amulet" for 0-9; "Ring" for 7, 8 and 101 (the ring slots together);
// "Barding" for 6 when the player's species wears barding; "" for other numbers.
std::string equipment_slot_name(int slot);
// The slot 0-9 whose name ("Left Ring" and "Right Ring" for 7 and 8) equals text without
// regard to case; -1 otherwise.
int equipment_slot_by_name(const std::string& text);
