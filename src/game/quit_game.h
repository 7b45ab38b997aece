// The quit command: asks for "yes" and ends the game as a death by quitting.
#pragma once

void quit_game();
