// A fresh player worshipping a god on a headless console, with the messages and notes the
// gods' rules produced; puts back what it touched.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/headless_console.h"
#include "../support/printed_messages.h"
#include "core/random.h"
#include "records/notes.h"
#include "world/level_state.h"
#include "world/player.h"

class worshipper_fixture : public testing::Test, public headless_console {
protected:
    worshipper_fixture() {
        current_options.show_more_prompts = false;
        you = player();
        seed_rng(42);
        clear_globals();
    }
    ~worshipper_fixture() override {
        you = player();
        clear_globals();
    }

    // The player follows the god with that piety, owing nothing, with no gift timeout.
    static void worship(int god, int piety) {
        you.religion = god;
        you.piety = static_cast<unsigned char>(piety);
        you.gift_timeout = 0;
    }
    std::vector<std::string> printed() const { return printed_messages(); }
    void forget_printed() { messages.history.clear(); }

private:
    rng_state_guard rng;

    static void clear_globals() {
        note_list.clear();
        set_notes_active(false);
    }
};
