// The '!' command: shouting for attention, or ordering the allies to attack.
#pragma once

// Only the shout takes the player's turn; orders and refusals take none.
void shout_command();
