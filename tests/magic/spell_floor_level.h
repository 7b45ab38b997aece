// A floor level in view of the player for spells cast at monsters: no "--more--" waits, the
// targeting loop answered from a script, no clouds, the view drawn and no messages yet.
#pragma once

#include "../support/printed_messages.h"
#include "../support/scripted_targets.h"
#include "../support/view_level.h"
#include "options/option_values.h"
#include "view/view_drawing.h"
#include "world/cloud.h"

class spell_floor_level : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        current_options.show_more_prompts = false;
        use_scripted_targets();
        clear_all_clouds();
        look();
        messages.history.clear();
    }
    void TearDown() override {
        clear_all_clouds();
        view_level::TearDown();
    }
    // The player's sight of the level as drawn, after the test changed the terrain.
    static void look() { draw_view_window(false, false); }
};
