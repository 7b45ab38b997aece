// The fixture corridor of the walking tests: a door, a dart trap, deep water in an alcove and a
// side passage, with the player at its west end and doors opened by walking into them.
#pragma once

#include "options/option_values.h"
#include "world/player.h"
#include "player/trap_effects.h"
#include "view/view_drawing.h"
#include "../support/walking_level.h"

class corridor_walk : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw_level(fixture_file_rows("corridor_walk.txt"), 50, 50);
        you.grid_pos = coord_def(51, 51);
        put_trap(0, hex_pos(56, 51), TRAP_DART, 75);
        current_options.easy_open = true;
        draw_view_window(true, false);
    }
};
