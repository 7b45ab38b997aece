// A fixture that starts and ends every test with the game's globals at their start state.
#pragma once

#include <gtest/gtest.h>

#include "core/global_resets.h"

// The console and the console host are put back by tests/support/headless_console.h, which
// brings them up.
class clean_globals : public testing::Test {
protected:
    void SetUp() override { reset_all_globals(); }
    void TearDown() override { reset_all_globals(); }
};
