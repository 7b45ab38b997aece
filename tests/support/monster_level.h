// A level of floor for monster tests: empty slots and grids, the player in the middle with the
// whole sight window in view, and a fixed seed; everything it touched is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include "world/cloud.h"
#include "world/level_state.h"
#include "core/random.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "monsters/monster_stats.h"
#include "world/player.h"

class monster_level : public testing::Test {
protected:
    static constexpr int feat_floor = 67;

    void SetUp() override {
        saved_time_taken = you.time_taken;
        saved_position = you.grid_pos;
        saved_duration = you.duration;
        saved_orb = you.orb_status;
        saved_level_type = you.level_type;
        you.grid_pos = coord_def(55, 55);
        clear_level(feat_floor);
        current_level.view_objects.init(1);
        // The display cache, as a game's start builds it from the records.
        init_monster_glyphs();
        seed_rng(1234);
    }

    void TearDown() override {
        clear_level(0);
        current_level.view_objects.init(0);
        you.time_taken = saved_time_taken;
        you.grid_pos = saved_position;
        you.duration = saved_duration;
        you.orb_status = saved_orb;
        you.level_type = saved_level_type;
    }

    static void clear_level(int feature) {
        current_level.feature_grid.init(static_cast<dungeon_feature_type>(feature));
        current_level.monster_grid.init(NO_MONSTER);
        current_level.item_grid.init(NO_ITEM);
        current_level.cloud_grid.init(NO_CLOUD);
        for (monsters& m : current_level.mons)
            m = monsters();
        for (item_record& item : current_level.items)
            item.reset();
    }

    // A monster of the type in slot, on the cell, with its rolled statistics.
    static monsters& make(int slot, int type, coord_def cell = coord_def(57, 55), int number = 250) {
        monsters& m = current_level.mons[slot];
        m.type = type;
        m.number = number;
        init_monster_stats(m);
        m.x = static_cast<unsigned char>(cell.x);
        m.y = static_cast<unsigned char>(cell.y);
        current_level.monster_grid(cell) = static_cast<unsigned char>(slot);
        return m;
    }

private:
    int saved_time_taken = 10;
    coord_def saved_position;
    FixedArray1D<int, NUM_DURATIONS> saved_duration{0};
    int saved_orb = 1;
    int saved_level_type = 0;
};
