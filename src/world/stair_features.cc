/*
 * Answers both questions by comparing the feature number with fixed ranges. The wider test builds
 * on the narrower one, so a number added to the stair test also counts as changing the level.
 */
#include "world/stair_features.h"

namespace {

constexpr int enter_hell = 71;
constexpr int first_stone_stairs = 82;  // down i ... up rock
constexpr int last_stone_stairs = 89;
constexpr int first_hell_entrance = 92;  // Dis, Gehenna, Cocytus, Tartarus
constexpr int last_hell_entrance = 95;
constexpr int first_branch_entrance = 110;
constexpr int last_branch_entrance = 123;
constexpr int first_branch_exit = 130;
constexpr int last_branch_exit = 143;
constexpr int enter_labyrinth = 81;
constexpr int enter_abyss = 96;
constexpr int first_pandemonium_gate = 99;  // enter, exit, transit
constexpr int last_pandemonium_gate = 101;

// Both ends belong to the range: 82 and 89 are stairs, 90 is not.
constexpr bool in_range(int f, int first, int last) { return f >= first && f <= last; }

}  // namespace

bool feature_is_stair(int feature) {
    return feature == enter_hell || in_range(feature, first_stone_stairs, last_stone_stairs) ||
           in_range(feature, first_hell_entrance, last_hell_entrance) ||
           in_range(feature, first_branch_entrance, last_branch_entrance) ||
           in_range(feature, first_branch_exit, last_branch_exit);
}

// The labyrinth entrance (81) sits just below the stone stairs (82), so it needs its own
// comparison here and stays out of feature_is_stair.
bool feature_changes_level(int feature) {
    return feature_is_stair(feature) || feature == enter_labyrinth || feature == enter_abyss ||
           in_range(feature, first_pandemonium_gate, last_pandemonium_gate);
}
