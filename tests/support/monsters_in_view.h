// The view_level with every cell in view and nothing waiting for keys: monster messages are
// printed and kept, and a kill's experience raises no level that would ask the player.
#pragma once

#include "options/option_values.h"
#include "ui/message_state.h"
#include "view_level.h"
#include "world/level_state.h"
#include "world/player.h"

class monsters_in_view : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        current_level.view_objects.init(1);
        current_options.show_more_prompts = false;
        you.experience_level = 27;
        messages.history.clear();
    }
};
