// A monster reacting to what happens around it.
#pragma once

class monsters;

// Events: 0 none, 1 a disturbance at (x, y), 2 hit at range, 3 an alert, 4 attacked, 6 scared,
// 7 cornered, by the source (a monster slot, 201 none, 202 the player); then the behaviour is
// chosen again.
void monster_react_event(monsters& monster, int event, int source, int x, int y);
// Every awake monster in the player's view, not already after the player, that notices it
// with this stealth strength is alerted by the player.
void alert_nearby_monsters(int stealth);
