// A test of duels: every global at its start, a headless console up over it, and the files the
// characters' creation writes kept in a directory of the test's own; all put back afterwards.
#pragma once

#include <memory>

#include "global_reset.h"
#include "headless_console.h"
#include "options/option_values.h"
#include "temp_directory.h"

class duel_game : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        console = std::make_unique<headless_console>(80, 24);
        current_options.save_dir = dir.path;
    }
    void TearDown() override {
        console.reset();
        clean_globals::TearDown();
    }

    temp_directory dir;
    // Brought up after the reset of every global, which would take a console down.
    std::unique_ptr<headless_console> console;
};
