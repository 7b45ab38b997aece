// The pack fixture for the evoke command's tests: every cell in view and empty of monsters and
// traps, no "--more--" waits, a player with points to spare, scripted answers for the
// targeting loop, and items put in the hand.
#pragma once

#include <string>

#include "items/evoke_command.h"
#include "items/item_kinds.h"
#include "names/skill_names.h"
#include "options/option_values.h"
#include "pack_fixture.h"
#include "../support/quiet_level.h"
#include "../support/scripted_targets.h"
#include "ui/message_state.h"
#include "world/level_state.h"
#include "world/player.h"

class evoke_fixture : public pack_fixture {
protected:
    evoke_fixture() {
        current_level.view_objects.init(1);
        clear_monsters_and_traps();
        current_options.show_more_prompts = false;
        // No level gain stops a test to ask for a stat.
        you.experience_level = 27;
        you.hp = you.hp_max = 100;
        you.magic_points = you.max_magic_points = 20;
        you.base_magic_points2 = 5020;
        you.exp_available = 100000;
        use_scripted_targets();
        messages.history.clear();
    }

    // The item in pack slot 0, wielded.
    static item_record& wield(const item_record& item) {
        item_record& held = carry(0, item);
        you.equipment[EQ_WEAPON] = 0;
        return held;
    }
    static item_record& wield_device(int kind) { return wield(loose_item(ICLASS_MISC, kind)); }

    // Up to tries evocations, each from a fresh message history and the state set_up leaves,
    // until one prints the text; whether one did.
    template <typename Fn>
    static bool evoke_until(const std::string& text, int tries, Fn set_up) {
        for (int i = 0; i < tries; ++i) {
            set_up();
            messages.history.clear();
            evoke();
            if (was_printed(text))
                return true;
        }
        return false;
    }

    // The evoke command as the dispatcher runs it, from a fresh turn.
    static bool evoke() {
        you.turn_is_over = false;
        return evoke_item();
    }
};
