// Putting monsters on the level: a free cell anywhere or near the player, a leader with its band
// on a place's random type, a request by type, and summons near a cell.
#pragma once

#include "core/hex_geometry.h"
#include "monsters/monster_setup.h"

class monsters;

// Type requests: 1000 a random type for the place; 2500 the same, refused while more than 150
// slots are in use.
constexpr int random_monster_request = 1000;
constexpr int wandering_monster_request = 2500;

// Proximity of a random placement: anywhere but at least 2 + random2(3) from the player; close
// (squared hex distance below 64); away (64 or more); next to a staircase.
enum placement_proximity : int {
    PROX_ANYWHERE = 0,
    PROX_CLOSE_TO_PLAYER = 1,
    PROX_AWAY_FROM_PLAYER = 2,
    PROX_NEAR_STAIRS = 3,
};

// The bound on the cells a leader's random placement draws.
constexpr int leader_cell_draws = 45;

// Near the player first when asked, else (or when that fails) at random; on success the
// monster's index is written into the monster grid at its new cell.
bool place_monster_somewhere(monsters& monster, bool near_player);
// Up to 601 draws of a floor cell without a monster, both coordinates 6 to 105; the position is
// set at every draw, so after a failure it holds the last cell drawn.
bool place_monster_at_random(monsters& monster);
// The first of the rings of radius 1 to 6 around the player holding a free cell (inside the map,
// not the player's, no monster, feature above 66) gives a uniformly chosen one of its cells.
bool place_monster_near_player(monsters& monster);

// A leader and, with band, its followers. out_slot is the leader's slot, -1 when none was set up.
// False when the exact cell is taken, no random type or cell was found within the bounds, or the
// slots ran out. A leader in a slot above 170 comes without its band.
// area_mask is the level builder's mask (0 none).
bool place_monster_full(int& out_slot, int type, int power, int behaviour, int foe, bool exact, int x, int y,
                        bool band, int proximity, int extra, int summon_degree, unsigned area_mask);
// A request: the leader's slot or -1. Fails once 199 slots are in use; behaviours 8 and up
// become attitudes and alert the monster to the player.
int place_monster_at(int type, int behaviour, int foe, bool exact, int x, int y, int level_type, int proximity,
                     int extra, int summon_degree, bool band);

// A uniform choice among the free cells of the disc of radius around (x, y) that suit the
// habitat; around the player's own cell only cells the player sees. False when none qualifies.
bool find_free_spot(int x, int y, int habitat, int radius, bool centre_allowed, coord_def& out);
// A free cell within 2 of (x, y) for the type's habitat; (-1, -1) when none.
coord_def summon_spot_near(int type, int x, int y);
// A summon near (x, y): the slot or -1, with "You see a puff of smoke." when nothing came and
// (x, y) is in view.
int summon_monster_near(int type, int summon_degree, int behaviour, int x, int y, int foe, int extra, bool band,
                        bool exact, bool skip_aura);
// The same beside the player, alone and derived from no other type unless extra names one.
int summon_near_player(int type, int summon_degree, int behaviour, int foe, int extra = 250);
// A hostile one aimed at the player, any other at the allies' target.
int summon_near_player(int type, int summon_degree, int behaviour);
// The slot a summon gave names a monster (-1 when none came).
bool summon_placed(int slot);
// A holy god's follower enrages an unholy monster; true also when it was hostile already.
bool holy_aura_enrage(monsters& monster);
