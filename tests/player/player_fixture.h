// A fresh player on a headless console, with the messages it printed; puts back what it touched.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/headless_console.h"
#include "../support/printed_messages.h"
#include "world/level_state.h"
#include "core/random.h"
#include "world/player.h"
#include "records/notes.h"
#include "save/level_files.h"

class player_fixture : public testing::Test, public headless_console {
protected:
    player_fixture() {
        current_options.show_more_prompts = false;
        you = player();
        seed_rng(42);
        clear_globals();
    }
    ~player_fixture() override {
        you = player();
        clear_globals();
    }

    // The texts printed since the fixture began, oldest first.
    std::vector<std::string> printed() const { return printed_messages(); }
    int last_channel() const { return last_printed_channel(); }
    void forget_printed() { messages.history.clear(); }

    // Sets the feature of the player's cell.
    void stand_on(int feature) {
        you.grid_pos = coord_def(20, 20);
        current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(feature);
    }

private:
    rng_state_guard rng;

    static void clear_globals() {
        note_list.clear();
        set_notes_active(false);
        reset_levels_seen();
        current_level.feature_grid[20][20] = static_cast<dungeon_feature_type>(0);
    }
};
