// A level of open floor without clouds, for tests of clouds and what they do, and the check
// of the cloud table's invariant. Every global goes back to its start state afterwards.
#pragma once

#include <gtest/gtest.h>

#include "core/random.h"
#include "global_reset.h"
#include "world/cloud.h"
#include "world/level_state.h"

class cloud_level : public clean_globals {
protected:
    static constexpr int floor_feature = 67;

    void SetUp() override {
        clean_globals::SetUp();
        current_level.feature_grid.init(static_cast<dungeon_feature_type>(floor_feature));
        clear_all_clouds();
        seed_rng(54);
    }

    static void set_feature(int x, int y, int feature) {
        current_level.feature_grid[x][y] = static_cast<dungeon_feature_type>(feature);
    }

    // The cloud on the cell, or null.
    static const cloud_record* cloud_at(int x, int y) {
        const int slot = current_level.cloud_grid[x][y];
        return slot < MAX_CLOUDS ? &current_level.cloud_table[slot] : nullptr;
    }

    static int clouds_in_use() {
        int n = 0;
        for (const cloud_record& cloud : current_level.cloud_table)
            n += cloud.type != CLOUD_NONE;
        return n;
    }
};

// One cloud per cell: each slot in use is named by the grid at its own cell and only there,
// every cell names a free slot never, and the count is the number of slots in use.
inline testing::AssertionResult cloud_table_is_consistent() {
    int in_use = 0;
    for (int slot = 0; slot < MAX_CLOUDS; ++slot) {
        const cloud_record& cloud = current_level.cloud_table[slot];
        if (cloud.type == CLOUD_NONE)
            continue;
        ++in_use;
        if (!inside_array_margin(cloud.x, cloud.y, 0) || current_level.cloud_grid[cloud.x][cloud.y] != slot)
            return testing::AssertionFailure() << "slot " << slot << " is not named by its cell";
    }
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            const int slot = current_level.cloud_grid[x][y];
            if (slot == NO_CLOUD)
                continue;
            if (slot >= MAX_CLOUDS)
                return testing::AssertionFailure() << "cell " << x << "," << y << " names " << slot;
            const cloud_record& cloud = current_level.cloud_table[slot];
            if (cloud.type == CLOUD_NONE || cloud.x != x || cloud.y != y)
                return testing::AssertionFailure()
                       << "cell " << x << "," << y << " names slot " << slot << " of another cell or free";
        }
    if (in_use != current_level.cloud_count)
        return testing::AssertionFailure() << in_use << " slots in use, counted " << int(current_level.cloud_count);
    return testing::AssertionSuccess();
}
