// Small checks and limits on the player: enough magic or vitality to spend, the hit-point
// limit, torment resistance and penance.
#pragma once

// Magic points >= cost; otherwise false with "You haven't enough magic at the moment." unless quiet.
bool have_magic_for(int cost, bool quiet = false);
// Hit points >= cost + 1; otherwise false with "You haven't enough vitality at the moment."
// unless quiet.
bool have_vitality_for(int cost, bool quiet = false);
// raise: hit points below value become value; otherwise hit points above value become value.
// The hit points are marked for redraw either way.
void limit_hit_points(int value, bool raise);
// The torment immunity mutation's level; not 0 means pain and torment pass the player by.
int player_torment_resistance();
// Worshipping a god and under penance with it.
bool player_under_penance();
