// The branch table and the depth arithmetic over it.
#include "core/branch.h"

#include "core/global_resets.h"
#include "world/player_whereabouts.h"

namespace {

constexpr branch_monster_functions F_NONE = MONSTER_FUNCTIONS_NONE;

// The table is indexed by branch number, so each row must stand at the position its first field
// names. The second and fourth fields, parent and start depth, are what absolute_depth adds up.
constexpr auto default_branches = std::to_array<branch_info>({
    {0, 0, 27, -1, NO_BRANCH_STAIRS, NO_BRANCH_STAIRS, "Dungeon", "the Dungeon", "D", nullptr,
     1, 1, 7, 6, MONSTER_FUNCTIONS_DUNGEON, MONSTER_FUNCTIONS_DUNGEON, 8, 'D', 0},
    {1, 0, 1, 5, 118, 138, "Temple", "the Ecumenical Temple", "Temple", nullptr,
     0, 0, 7, 7, MONSTER_FUNCTIONS_DUNGEON, MONSTER_FUNCTIONS_DUNGEON, 0, 'T', 0},
    {2, 0, 4, 6, 110, 130, "Orcish Mines", "the Orcish Mines", "Orc", nullptr,
     1, 1, 6, 6, MONSTER_FUNCTIONS_MINES, MONSTER_FUNCTIONS_MINES, 20, 'O', 0},
    {3, 2, 7, 4, 120, 140, "Elven Halls", "the Elven Halls", "Elf", nullptr,
     1, 1, 8, 7, MONSTER_FUNCTIONS_ELF, MONSTER_FUNCTIONS_ELF, 8, 'E', 0},
    {4, 0, 10, 8, 112, 132, "Lair", "the Lair of Beasts", "Lair", nullptr,
     1, 1, 2, 6, MONSTER_FUNCTIONS_LAIR, MONSTER_FUNCTIONS_LAIR, 5, 'L', 0},
    {5, 4, 5, 3, 122, 142, "Swamp", "the Swamp", "Swamp", nullptr,
     1, 2, 6, 6, MONSTER_FUNCTIONS_SWAMP, MONSTER_FUNCTIONS_SWAMP, 0, 'S', 0},
    {6, 4, 5, 4, 123, 143, "Shoals", "the Shoals", "Shoal", nullptr,
     1, 2, 6, 6, MONSTER_FUNCTIONS_SHOALS, MONSTER_FUNCTIONS_SHOALS, 0, 'A', 0},
    {7, 4, 6, 4, 113, 133, "Slime Pits", "the Pits of Slime", "Slime", nullptr,
     0, 1, 2, 10, MONSTER_FUNCTIONS_SLIME, MONSTER_FUNCTIONS_SLIME, 5, 'M', 0},
    {8, 4, 5, 7, 119, 139, "Snake Pit", "the Snake Pit", "Snake", nullptr,
     1, 1, 10, 14, MONSTER_FUNCTIONS_SNAKE, MONSTER_FUNCTIONS_SNAKE, 10, 'P', 0},
    {9, 0, 4, 15, 111, 131, "Hive", "the Hive", "Hive",
     "You hear a buzzing sound coming from all directions.",
     0, 1, 14, 6, MONSTER_FUNCTIONS_HIVE, MONSTER_FUNCTIONS_HIVE, 0, 'H', 0},
    {10, 0, 8, 17, 114, 134, "Vaults", "the Vaults", "Vault", nullptr,
     1, 1, 7, 6, MONSTER_FUNCTIONS_DUNGEON, MONSTER_FUNCTIONS_DUNGEON, 5, 'V', 0},
    {11, 10, 1, 4, 116, 136, "Hall of Blades", "the Hall of Blades", "Blade", nullptr,
     0, 1, 7, 7, MONSTER_FUNCTIONS_BLADES, MONSTER_FUNCTIONS_BLADES, 0, 'B', 0},
    {12, 10, 5, 3, 115, 135, "Crypt", "the Crypt", "Crypt", nullptr,
     0, 1, 7, 7, MONSTER_FUNCTIONS_CRYPT, MONSTER_FUNCTIONS_CRYPT, 5, 'C', 0},
    {13, 12, 3, 5, 121, 141, "Tomb", "the Tomb of the Ancients", "Tomb", nullptr,
     0, 1, 14, 7, MONSTER_FUNCTIONS_TOMB, MONSTER_FUNCTIONS_TOMB, 0, 'G', 0},
    {14, 0, 1, -1, 71, NO_BRANCH_STAIRS, "Hell", "The Vestibule of Hell", "Hell", nullptr,
     0, 1, 7, 7, MONSTER_FUNCTIONS_DUNGEON, MONSTER_FUNCTIONS_DUNGEON, 0, 'U', 0},
    {15, 14, 7, -1, 92, NO_BRANCH_STAIRS, "Dis", "the Iron City of Dis", "Dis", nullptr,
     0, 0, 3, 3, MONSTER_FUNCTIONS_DIS, MONSTER_FUNCTIONS_DIS, 0, 'I', 1},
    {16, 14, 7, -1, 93, NO_BRANCH_STAIRS, "Gehenna", "Gehenna", "Geh", nullptr,
     0, 0, 8, 4, MONSTER_FUNCTIONS_GEHENNA, MONSTER_FUNCTIONS_GEHENNA, 0, 'N', 1},
    {17, 14, 7, -1, 94, NO_BRANCH_STAIRS, "Cocytus", "Cocytus", "Coc", nullptr,
     0, 0, 9, 11, MONSTER_FUNCTIONS_COCYTUS, MONSTER_FUNCTIONS_COCYTUS, 0, 'X', 1},
    {18, 14, 7, -1, 95, NO_BRANCH_STAIRS, "Tartarus", "Tartarus", "Tar", nullptr,
     0, 0, 8, 8, MONSTER_FUNCTIONS_TARTARUS, MONSTER_FUNCTIONS_TARTARUS, 0, 'Y', 1},
    {19, 0, -1, -1, NO_BRANCH_STAIRS, NO_BRANCH_STAIRS, nullptr, nullptr, nullptr, nullptr,
     0, 0, 0, 0, F_NONE, F_NONE, 0, 'R', 0},
    {20, 0, -1, -1, NO_BRANCH_STAIRS, NO_BRANCH_STAIRS, nullptr, nullptr, nullptr, nullptr,
     0, 0, 0, 0, F_NONE, F_NONE, 0, '0', 0},
    {21, 0, 5, 27, 117, 137, "Vav", "the Realm of Vav", "Vav", nullptr,
     0, 1, 0, 0, MONSTER_FUNCTIONS_VAV, MONSTER_FUNCTIONS_VAV, 1, 'Z', 0},
    {22, 0, -1, -1, NO_BRANCH_STAIRS, NO_BRANCH_STAIRS, nullptr, nullptr, nullptr, nullptr,
     0, 0, 0, 0, F_NONE, F_NONE, 0, 0, 0},
});
// std::to_array takes its size from the rows, so a row added or dropped without changing
// NUM_BRANCHES stops the build here. Two swapped rows would still pass.
static_assert(default_branches.size() == NUM_BRANCHES);

}  // namespace

// The working copy: its rows can change during a game while the constant defaults stay as they are
// for reset_branches to copy back.
std::array<branch_info, NUM_BRANCHES> branches = default_branches;

void reset_branches() { branches = default_branches; }

static const global_reset_registration reset_branches_registration(20, reset_branches, {"branches"});

// The result refers into the live table, so a later reset or a newly set start depth shows through
// it.
const branch_info& your_branch(const player_whereabouts& player) {
    return branches[is_valid_branch(player.branch) ? player.branch : BRANCH_DUNGEON];
}

const branch_info& your_branch() { return your_branch(current_player_whereabouts()); }

int branch_by_abbrev(const std::string& abbrev, int fallback) {
    // Rows 19, 20 and 22 have no abbreviation, and comparing a std::string with a null pointer is
    // undefined, so the pointer is tested first. Case counts: "Orc" gives 2, "orc" the fallback.
    for (const branch_info& b : branches)
        if (b.abbreviation && abbrev == b.abbreviation)
            return b.id;
    return fallback;
}

// An unused row has depth -1 and a number outside the table never reaches the lookup, so both give
// false.
bool branch_is_single_level(int branch) {
    return is_valid_branch(branch) && branches[branch].depth == 1;
}

int absolute_depth(int branch, int depth) {
    // Rows 14 to 20 skip the parent walk, as their start depth is -1 and would spoil the sum. The
    // Vestibule's level 1 gets 1 + 27 - 1 = 27, just below the Dungeon's level 27 at 26, and level
    // 1 of Dis gets 28.
    if (branch >= BRANCH_VESTIBULE_OF_HELL && branch <= BRANCH_UNUSED_20)
        return depth + 27 - (branch == BRANCH_VESTIBULE_OF_HELL ? 1 : 0);

    int result = depth - 1;
    // The walk is bounded by the number of rows, so a parent cycle cannot hang it.
    for (int steps = 0; is_valid_branch(branch) && branch != BRANCH_DUNGEON && steps < NUM_BRANCHES;
         ++steps) {
        // An entrance on the parent's 1-based level s lies at 0-based s - 1, and the branch's
        // first level is one deeper, so exactly s is added. With the default table, Swamp level 2
        // gives 1 + 3 (in the Lair) + 8 (in the Dungeon) = 12.
        result += branches[branch].start_depth;
        branch = branches[branch].parent;
    }
    return result;
}

// absolute_depth grows by one per level, so its value at depth 0 is the branch's offset and
// subtracting it inverts the sum. For the default Lair the offset is -1 + 8 = 7, so absolute depth
// 10 is level 3.
int depth_in_branch(int branch, int absdepth) { return absdepth - absolute_depth(branch, 0); }

// Here player.depth must be the 0-based absolute depth, not the level within the branch: 0 in the
// Dungeon gives level 1.
int current_depth_in_branch(const player_whereabouts& player) {
    return depth_in_branch(player.branch, player.depth);
}

int current_depth_in_branch() { return current_depth_in_branch(current_player_whereabouts()); }
