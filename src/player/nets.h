// Throwing nets that hold the player or a monster: catching, struggling free and freeing.
#pragma once

class monsters;
struct bolt;

// The net's stack is split so that one net (quantity 1) holds; a single net is just marked.
void make_net_hold(int net, int x, int y);
// When no net on the cell holds, the first net there (if any) is made to hold.
void net_holds_at(int x, int y);
// A net falls on the player: too big, gaseous or darting away, else held (10) and a flier falls.
void player_caught_in_net();
// A thrown net hits the monster: too big, insubstantial, darting away or oozing through,
// else held; a held flier falls into the cell's terrain with the beam's kill credit.
void monster_caught_in_net(monsters& monster, const bolt& beam);
// The hold ends and the net under the player stops holding; for magical moves away.
void free_player_from_net();
// Escape (above 0) or tear strength (0 or below) of one struggle against a net of damage d.
int net_escape_roll(int net_damage);
// One struggle of the held player: slipping out, or tearing the net until it breaks.
void struggle_against_net();
// The player tries to take the net off a held monster next to them; the turn is over.
void remove_net_from_monster(monsters& monster);
// The move command's name for it.
inline void free_monster_from_net(monsters& monster) { remove_net_from_monster(monster); }
