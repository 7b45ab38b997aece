// A drawn view_level for monsters that shoot, breathe and burst at a sturdy player: no
// "--more--" waits, 500 hit points, and cells counted east of the player.
#pragma once

#include "options/option_values.h"
#include "view/view_drawing.h"
#include "view_level.h"
#include "world/player.h"

class ranged_view_level : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        current_options.show_more_prompts = false;
        you.hp = you.hp_max = 500;
        draw_view_window(true, false);
    }

    // The cell n steps east of the player.
    static coord_def east(int n) { return (player_pos() + hex_dir_east * n).cell; }
};
