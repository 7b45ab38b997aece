// A fresh player on an 80 by 24 headless console with the "--more--" waits off, for the tests of
// effects that only print and change the player; the console puts the options and messages back.
#pragma once

#include <gtest/gtest.h>

#include "headless_console.h"
#include "options/option_values.h"
#include "world/player.h"

class plain_player_console : public headless_console, public testing::Test {
protected:
    void SetUp() override {
        you = player();
        current_options.show_more_prompts = false;
    }
    void TearDown() override { you = player(); }
};
