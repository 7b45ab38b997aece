// The player character record and its one global object.
#pragma once

#include <string>

// TODO: the actor base and the rest of the record (pack, equipment, stats, skills, timed
// effects, religion, ...), each in its place of the declaration order below.
class player {
public:
    // TODO: the fields from turn_is_over to pet_target.

    // Absolute depth (0-based) of the player's level; the levels of a branch continue the
    // count of their parent.
    int depth = 0;

    // TODO: the fields from duration to kills.

    // 0 ordinary, 1 labyrinth, 2 Abyss, 3 Pandemonium, 4 portal vault.
    int level_type = 0;
    // The portal level's name ("bazaar" for a bazaar).
    std::string level_type_name;
    // Row of the branch table.
    int branch = 0;

    // TODO: the fields from religion to place_statistics, and construction, reset and copy.
};

extern player you;

// The player is on an ordinary level (type 0) of branch.
bool player_in_branch(int branch);
