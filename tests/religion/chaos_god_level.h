// A worshipper of the chaos god on a floor level in full view, sturdy and out of danger, with a
// headless console for the messages; every global back at its start state after.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/melee_level.h"
#include "../support/printed_messages.h"
#include "names/god_names.h"
#include "names/species.h"
#include "player/hit_points.h"
#include "religion/xom_act_texts.h"
#include "religion/xom_mood.h"
#include "ui/message_state.h"
#include "world/cloud.h"
#include "world/player.h"

class chaos_god_level : public melee_level {
protected:
    static constexpr int sturdy = 1000;

    void SetUp() override {
        melee_level::SetUp();
        for (trap_record& trap : current_level.traps)
            trap = {0, 0, TRAP_NONE};
        you.species = SPECIES_HUMAN;
        you.intel = you.max_intel = 10;
        set_hit_points(sturdy, true);
        you.experience_level = 10;
        // Enough experience that the empty level holds no danger.
        you.experience = 100000;
        you.religion = GOD_XOM;
        you.piety = xom_neutral_mood;
        messages.history.clear();
    }
    void TearDown() override {
        clear_all_clouds();
        melee_level::TearDown();
    }

    static std::vector<std::string> printed() { return printed_messages(); }
    static void forget_printed() { messages.history.clear(); }

    // One of the set's texts was printed.
    static bool said_from(xom_text_set set) {
        const std::vector<std::string> said = printed_messages();
        for (std::size_t i = 0; i < xom_text_count(set); ++i)
            if (std::find(said.begin(), said.end(), xom_text(set, i)) != said.end())
                return true;
        return false;
    }
    // The first printed message is one of the set's texts.
    static bool first_said_from(xom_text_set set) {
        const std::vector<std::string> said = printed_messages();
        if (said.empty())
            return false;
        for (std::size_t i = 0; i < xom_text_count(set); ++i)
            if (said.front() == xom_text(set, i))
                return true;
        return false;
    }
    static int live_monsters() {
        int count = 0;
        for (const monsters& m : current_level.mons)
            count += m.type != -1;
        return count;
    }
};
