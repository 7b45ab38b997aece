// How long one action of the player takes, in game time units.
#pragma once

// 10; 5 hasted; the statue form takes half as long again, form 7 a fifth longer.
int player_action_delay();
