// The front's side of the seams below it: the view's redraws, the activity queue's interrupts,
// the Lua libraries of the game, the save of a Lua panic and the subscribers to messages.
#pragma once

// Installs every hook and subscribes notes, the activity's interruption and travel's stop to
// the messages, in that order. The game calls it at start-up; after reset_game_state a test
// that needs the front calls it again.
void install_front_hooks();
