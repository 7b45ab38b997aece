// Clouds fading with time, and smoke and steam spreading as they fade.
#include "world/cloud.h"

#include <algorithm>

#include "core/random.h"
#include "names/feature_names.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

// What one new neighbour costs the spreading cloud, whether or not a slot was free for it.
constexpr int spread_cost = 8;

int spread_chance(int decay) {
    if (decay > 30)
        return 80;
    if (decay < 21)
        return 30;
    return 50;
}

bool smoke_may_enter(int x, int y) {
    return in_bounds(x, y) && current_level.cloud_grid[x][y] == NO_CLOUD &&
           !feature_is_solid(current_level.feature_grid[x][y]);
}

// The eight cells of the storage square round the cloud, each on its own roll; the rolls and
// the new decay go by the decay the cloud had when it began. Returns the decay spent.
int spread_smoke(const cloud_record cloud) {
    const int chance = spread_chance(cloud.decay);
    const int new_decay = std::min(cloud.decay / 2 + 1, cloud.decay - 1);
    int spent = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0)
                continue;
            const int x = cloud.x + dx;
            const int y = cloud.y + dy;
            if (random2(100) >= chance || !smoke_may_enter(x, y))
                continue;
            place_cloud_in_free_slot(cloud.type, x, y, new_decay, cloud.owner);
            spent += spread_cost;
        }
    return spent;
}

// Fire over deep water and cold over lava burn away four times as fast.
int ageing_amount(const cloud_record& cloud, int time_taken, bool player_slowed) {
    int amount = time_taken;
    const dungeon_feature_type under = current_level.feature_grid[cloud.x][cloud.y];
    if ((cloud.type == CLOUD_FLAME && under == feat::deep_water) ||
        (cloud.type == CLOUD_FREEZING_VAPOUR && under == feat::lava))
        amount *= 4;
    return player_slowed ? amount * 2 : amount;
}

void dissipate_cloud(int slot, int amount) {
    cloud_record& cloud = current_level.cloud_table[slot];
    cloud.decay -= amount;
    if (cloud_type_spreads(cloud.type) && cloud.decay >= 11 && one_chance_in(5))
        cloud.decay -= spread_smoke(cloud);
    if (cloud.decay <= 0)
        delete_cloud(slot);
}

}  // namespace

void age_clouds(int time_taken, bool player_slowed) {
    for (int slot = 0; slot < MAX_CLOUDS; ++slot) {
        const cloud_record& cloud = current_level.cloud_table[slot];
        if (cloud.type != CLOUD_NONE)
            dissipate_cloud(slot, ageing_amount(cloud, time_taken, player_slowed));
    }
}

void age_clouds() { age_clouds(you.time_taken, you.duration[DURATION_SLOW] > 0); }
