// The passes that finish every built level: the stairs at the ends of a branch and the wall material of some branches.
#include "levelgen/level_finishing.h"

#include "core/branch.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "leveldesign/plain_map_markers.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/layout_support.h"
#include "world/player.h"

namespace {

template <typename F>
void for_inner_cells(F f) {
    // Starts at 1, so row 0 and column 0 are left out.
    for (int x = 1; x < hex_array_size; ++x)
        for (int y = 1; y < hex_array_size; ++y)
            f(coord_def(x, y));
}

bool in_range(int f, int lo, int hi) { return f >= lo && f <= hi; }

void lead_out_of_branch(int exit_stairs) {
    for_inner_cells([exit_stairs](const coord_def& c) {
        const int f = feature_at(c);
        if (!in_range(f, feat::stone_stairs_up_i, feat::rock_stairs_up))
            return;
        // All up stairs become the same exit feature, so the marker is what still tells which cell
        // held the first staircase. It is added before the feature is overwritten.
        if (f == feat::stone_stairs_up_i)
            current_level.markers.add(new map_feature_marker(c, feat::stone_stairs_up_i));
        set_feature(c, exit_stairs);
    });
}

void replace_inner_range(int lo, int hi, int to) {
    for_inner_cells([=](const coord_def& c) {
        if (in_range(feature_at(c), lo, hi))
            set_feature(c, to);
    });
}

}  // namespace

void fix_branch_stairs() {
    const branch_info& branch = your_branch();
    const int depth = current_depth_in_branch();
    const bool ordinary = you.level_type == LEVEL_DUNGEON;
    // Must come before the bottom-level step. In a branch of a single level both apply, and the
    // hatches that step makes from down stairs would otherwise be turned into exits as well.
    if (ordinary && depth == 1 && branch.exit_stairs != NO_BRANCH_STAIRS)
        lead_out_of_branch(branch.exit_stairs);
    // Down stairs on the last level become up hatches rather than floor, so the cells remain
    // usable.
    if (ordinary && depth == branch.depth && branch.id != BRANCH_VESTIBULE_OF_HELL)
        replace_inner_range(feat::stone_stairs_down_i, feat::rock_stairs_down, feat::rock_stairs_up);
    // One range from the first down staircase to the up hatch, so it relies on the down and up
    // stairs being numbered next to each other.
    if (player_in_branch(BRANCH_HALL_OF_BLADES))
        replace_inner_range(feat::stone_stairs_down_i, feat::rock_stairs_up, feat::floor);
}

int vaults_wall_material(int depth_in_branch) {
    // The roll is made only from depth 7, and the other nine times in ten the result falls through
    // to metal. Depths 1 and 2 give rock, 3 and 4 stone, 5 and deeper metal.
    if (depth_in_branch >= 7 && one_chance_in(10))
        return feat::green_crystal_wall;
    if (depth_in_branch <= 2)
        return feat::rock_wall;
    return depth_in_branch <= 4 ? int{feat::stone_wall} : int{feat::metal_wall};
}

void apply_wall_material() {
    int material;
    if (player_in_branch(BRANCH_DIS))
        material = feat::metal_wall;
    else if (player_in_branch(BRANCH_CRYPT))
        material = feat::stone_wall;
    else if (player_in_branch(BRANCH_VAULTS))
        material = vaults_wall_material(current_depth_in_branch());
    else
        return;
    // The material is chosen once, so the whole level shares it. Only plain rock changes; walls of
    // other kinds stay, and in the first two Vaults levels rock is replaced by rock with no
    // effect.
    replace_in_box(0, 0, hex_array_size - 1, hex_array_size - 1, feat::rock_wall, material, 0);
}
