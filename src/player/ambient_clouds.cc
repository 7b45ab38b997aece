/*
 * Lets smoke and mist rise from the cells in lava_water_cells, in proportion to the time that
 * passed. ambient_lava_water turns the time into a percentage, then rolls for each cell of a short
 * list or draws random cells from a long one. Both ways end in place_ambient_cloud, which picks
 * the cloud by the cell's feature.
 */
#include "player/ambient_clouds.h"

#include "core/random.h"
#include "leveldesign/dungeon_events.h"
#include "levelgen/level_corruption.h"
#include "names/feature_names.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr int nobodys_cloud = 2;
// Up to this many cells each roll for a puff; more are sampled.
constexpr int cells_rolled_one_by_one = 50;

// About p percent of the cells, now and then up to three times as many, chosen at random.
void puffs_over_sampled_cells(int percent) {
    const int cells = static_cast<int>(lava_water_cells.size());
    // 200 cells at 5 percent give 10 puffs, and one time in five up to 29 more. The same cell can
    // be drawn twice.
    int puffs = divide_random_round(percent * cells, 100);
    if (one_chance_in(5))
        puffs += random2(3 * puffs);
    for (int i = 0; i < puffs; ++i)
        place_ambient_cloud(lava_water_cells[random2(cells)]);
}

void puffs_cell_by_cell(int percent) {
    for (const coord_def& cell : lava_water_cells)
        if (random2(100) < percent)
            place_ambient_cloud(cell);
}

}  // namespace

void place_ambient_cloud(const coord_def& cell) {
    if (!in_bounds(cell))
        return;
    const dungeon_feature_type feature = current_level.feature_grid(cell);
    if (feature == feat::lava)
        place_new_cloud(CLOUD_BLACK_SMOKE, cell.x, cell.y, random_range(4, 8), nobodys_cloud);
    else if (feature == feat::shallow_water)
        place_new_cloud(CLOUD_THIN_MIST, cell.x, cell.y, random_range(2, 5), nobodys_cloud);
}

void ambient_lava_water() {
    const int time = you.time_taken;
    if (time == 0)
        return;
    dungeon_events.fire_event(DET_TURN_ELAPSED);
    // An action of 10 time units gives 5 percent; a single unit rounds down to 0.
    const int percent = time * 5 / 10;
    if (lava_water_cells.size() > cells_rolled_one_by_one)
        puffs_over_sampled_cells(percent);
    else
        puffs_cell_by_cell(percent);
    update_corruption_markers(time);
}
