// A level of floor drawn around the player on an 80 by 24 headless console: every global at
// its start state before and after, the ray set and the ascii display table built, the
// shout texts found under dat/, and a fixed seed.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "build_paths.h"
#include "placed_monster.h"
#include "core/hex_region.h"
#include "world/level_state.h"
#include "core/random.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "monsters/monster_stats.h"
#include "options/command_line.h"
#include "world/player.h"
#include "global_reset.h"
#include "headless_console.h"
#include "ui/message_state.h"
#include "names/feature_display.h"
#include "view/ray_set.h"
#include "view/view_conversions.h"
#include "ui/view_geometry.h"

class view_level : public testing::Test {
protected:
    static constexpr int feat_rock = 1;
    static constexpr int feat_stone = 2;
    static constexpr int feat_door = 3;
    static constexpr int feat_floor = 67;
    static constexpr int feat_shallow = 65;

    void SetUp() override {
        reset_all_globals();
        console.emplace(80, 24, headless_console::game);
        startup_environment.data_dir = std::string(quarn_source_dir) + "/dat";
        current_level.feature_grid.init(static_cast<dungeon_feature_type>(feat_floor));
        current_level.monster_grid.init(NO_MONSTER);
        current_level.item_grid.init(NO_ITEM);
        current_level.cloud_grid.init(NO_CLOUD);
        you.grid_pos = coord_def(55, 55);
        init_view_geometry(view_geometry);
        view_follow_player(view_geometry, hex_pos(you.grid_pos), true);
        load_charset_symbols(CSET_ASCII);
        build_feature_display_table();
        init_monster_glyphs();
        precompute_rays();
        seed_rng(1234);
    }
    void TearDown() override {
        console.reset();
        reset_all_globals();
    }

    headless_host& host() { return console->host; }
    // Keys for the prompts the code under test reads.
    void type_keys(std::initializer_list<int> keys) {
        for (int key : keys)
            host().push_char(static_cast<unsigned char>(key));
    }

    // A monster of the type in slot, on the cell, with its rolled statistics.
    static monsters& make(int slot, int type, coord_def cell, int behaviour = BEH_SLEEP) {
        return place_test_monster(slot, type, cell, behaviour);
    }
    static void set_feature(const hex_pos& p, int feature) {
        current_level.feature_grid(p.cell) = static_cast<dungeon_feature_type>(feature);
    }
    static hex_pos player_pos() { return hex_pos(you.grid_pos); }

    // The glyph and attribute the screen shows for a storage cell.
    console_cell shown(const hex_pos& p) {
        const coord_def s = grid_to_view(p);
        return host().cell(s.x - 1, s.y - 1);
    }

    // The stored messages, each "channel:text", joined by "|".
    static std::string message_log() {
        std::string log;
        for (int i = 0; i < messages.history.total(); ++i) {
            const message_record& m = messages.history.at(i);
            log += (log.empty() ? "" : "|") + std::to_string(m.channel) + ":" + m.text;
        }
        return log;
    }

    std::optional<headless_console> console;
};
