// The player's jumps through space: the random and the controlled blink, the delayed teleport
// and the teleport itself.
#pragma once

// A jump to a random cell in view, 3 to 6 cells away. Stasis gear and (unless ignore_abyss) the
// Abyss on 2 in 3 refuse it; with allow_control a player with teleport control chooses the
// general direction.
void random_blink(bool allow_control, bool ignore_abyss);
// A jump to a cell in view that the player picks; where control fails, from the spell the
// semi-controlled blink. -1 when the player cancelled (nothing is spent), else 1, also when
// stasis, the Abyss or confusion stopped or spoiled it.
int cast_controlled_blink(int power, bool from_spell);
// The Abyss stops a controlled blink: never for a worshipper of Lugonu, else 1 in 3 when
// lenient and 2 in 3 when not. Draws once unless Lugonu is worshipped.
bool abyss_holds_blink(bool lenient);
// Starts the pending teleport (3 to 5 turns, longer in the Abyss), or cancels the one that is
// pending; stasis gear refuses both.
void toggle_delayed_teleport();
// The teleport: true when the player ended up on a random cell or in a new Abyss area, false
// when it was controlled, refused by stasis, or found no free cell on the level.
bool teleport_player(bool allow_control, bool new_abyss_area);
// teleport_player, and the chaos god's interest when the player landed at random in danger.
void random_teleport(bool allow_control, bool new_abyss_area);
