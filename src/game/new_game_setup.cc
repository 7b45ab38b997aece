// Turning a new character's choices into the start of a new game.
#include "game/new_game_setup.h"

#include "core/branch.h"
#include "core/random.h"

void randomise_branch_depths() {
    // The order of the draws is part of the rule: a seeded game must build the same dungeon.
    branches[BRANCH_TEMPLE].start_depth = random_range(4, 7);
    branches[BRANCH_ORCISH_MINES].start_depth = random_range(6, 11);
    branches[BRANCH_ELVEN_HALLS].start_depth = random_range(3, 4);
    branches[BRANCH_LAIR].start_depth = random_range(8, 13);
    branches[BRANCH_HIVE].start_depth = random_range(11, 16);
    branches[BRANCH_SLIME_PITS].start_depth = random_range(3, 9);
    branches[BRANCH_SWAMP].start_depth = random_range(2, 7);
    // The Shoals get no entrance, and no draw.
    branches[BRANCH_SHOALS].start_depth = -1;
    branches[BRANCH_SNAKE_PIT].start_depth = random_range(3, 8);
    branches[BRANCH_VAULTS].start_depth = random_range(14, 19);
    branches[BRANCH_CRYPT].start_depth = random_range(2, 4);
    branches[BRANCH_HALL_OF_BLADES].start_depth = random_range(4, 6);
    branches[BRANCH_TOMB].start_depth = random_range(2, 3);
}
