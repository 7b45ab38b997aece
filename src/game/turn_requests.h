// Requests that actions leave for the main-loop cycle to act on.
#pragma once

// Set before every command; a move that attacks clears it, for the berserk urge.
extern bool did_not_attack;
// As at the start of a game.
void reset_turn_requests();
