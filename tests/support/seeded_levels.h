// Whole levels of every branch built from seeds, for the tests that compare a pass over real
// levels with a reference.
#pragma once

#include <vector>

#include "core/branch.h"
#include "core/place.h"
#include "core/random.h"
#include "levelgen/builder_state.h"
#include "levelgen/level_builder.h"
#include "world/player.h"

struct seeded_place {
    int branch;
    int depth;  // in the branch
    int level_type;
    const char* type_name;
};

// Every branch in use, at a depth that moves with the seed, then the Abyss, a labyrinth and a
// bazaar.
inline std::vector<seeded_place> every_branch_places(unsigned seed) {
    std::vector<seeded_place> places;
    for (int b = 0; b < NUM_BRANCHES; ++b)
        if (branches[b].depth >= 1)
            places.push_back({b, 1 + static_cast<int>(seed * 7 % static_cast<unsigned>(branches[b].depth)),
                              LEVEL_DUNGEON, ""});
    places.push_back({BRANCH_DUNGEON, 12, LEVEL_ABYSS, ""});
    places.push_back({BRANCH_DUNGEON, 12, LEVEL_LABYRINTH, ""});
    places.push_back({BRANCH_DUNGEON, 12, LEVEL_PORTAL_VAULT, "bazaar"});
    return places;
}

// Builds the place from the seed on its own: no uniques or maps remembered from a level before.
// Answers the builder's count of tries.
inline int build_seeded_level(const seeded_place& place, unsigned seed) {
    reset_level();
    you = player{};
    you.branch = place.branch;
    you.depth = absolute_depth(place.branch, place.depth);
    you.level_type = place.level_type;
    you.level_type_name = place.type_name;
    seed_rng(seed);
    return build_level(you.depth, place.level_type);
}
