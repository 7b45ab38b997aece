// The experience command: level, the points to the next one and the time played.
#pragma once

#include <ctime>

// The three lines for the player, with now as the clock's current time.
void show_experience(std::time_t now);
void show_experience();
