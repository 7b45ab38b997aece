// Raising an event of the tutorial, which shows its hint once while the tutorial runs.
#pragma once

// Event 43: more than five items lie on the player's cell.
constexpr int TUT_MULTI_PICKUP = 43;

// Shows the hint of the event once when the tutorial runs; nothing otherwise.
void tutorial_event(int event, int first = 0, int second = 0);
