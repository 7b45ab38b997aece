// A floor level with a sturdy human in the middle, a headless console for the messages, and
// seeds chosen by the first roll a rule makes; every global back at its start state after.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/headless_console.h"
#include "../support/monster_level.h"
#include "../support/printed_messages.h"
#include "core/random.h"
#include "names/species.h"
#include "options/option_values.h"
#include "player/hit_points.h"
#include "ui/message_state.h"
#include "world/cloud.h"
#include "world/player.h"

class wild_magic_level : public monster_level, public headless_console {
protected:
    static constexpr int sturdy = 1000;

    void SetUp() override {
        you = player();
        monster_level::SetUp();
        for (trap_record& trap : current_level.traps)
            trap = {0, 0, TRAP_NONE};
        current_options.show_more_prompts = false;
        you.species = SPECIES_HUMAN;
        // Kept as the base, so a mutation's recount of the maximum leaves it sturdy.
        set_hit_points(sturdy, true);
        you.experience_level = 10;
        you.experience = 100000;
        messages.history.clear();
    }
    void TearDown() override {
        clear_all_clouds();
        monster_level::TearDown();
        you = player();
    }

    // The first seed from start on whose first random2 (n) is outcome; the generator is left
    // seeded with it. n of 1 or less draws nothing, so any seed serves.
    static unsigned seed_with_first_roll(int n, int outcome, unsigned start = 1) {
        for (unsigned seed = start;; ++seed) {
            seed_rng(seed);
            if (random2(n) == outcome) {
                seed_rng(seed);
                return seed;
            }
        }
    }

    static int hit_points_lost() { return sturdy - you.hp; }
    static void forget_messages() { messages.history.clear(); }
};
