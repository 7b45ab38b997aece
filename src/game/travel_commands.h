// The commands of travel: Ctrl-G, Ctrl-O, travel to a chosen cell, and the travel activity's
// next command.
#pragma once

#include "game/command_ids.h"

// The travel step as the dispatcher takes it: a move, a stair command, greedy explore's
// pickup, or cmd_no_command when travel has stopped.
command_id travel_step_command();
// Travel to the cell; nothing for the player's own cell.
void travel_to_cell(int x, int y);
// Ctrl-G: the prompts, then the run toward the chosen level.
void travel_command();
// Ctrl-O, greedy as the "explore_greedy" option says.
void auto_explore_command();
