// Equipment that the body no longer lets the player use falls away (the items stay in the pack).
#pragma once

// The weapon is unwielded with its effects and "You are now empty-handed."; a worn piece in
// slots 1 to 9 "falls away" with its removal effects. Nothing when the slot is empty.
void remove_one_equipment(int slot);
