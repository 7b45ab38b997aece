// A fighting fixture: a fresh player on an open level with room for monsters beside it,
// headless console, no more prompts; everything touched is put back.
#pragma once

#include <string>

#include "headless_console.h"
#include "monster_level.h"
#include "printed_messages.h"
#include "options/option_values.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

class melee_level : public monster_level, public headless_console {
protected:
    void SetUp() override {
        you = player();
        monster_level::SetUp();
        you.strength = you.max_strength = 15;
        you.dex = you.max_dex = 12;
        you.hp = you.hp_max = 200;
        you.time_taken = 10;
        current_options.show_more_prompts = false;
    }
    void TearDown() override {
        monster_level::TearDown();
        you = player();
    }

    static coord_def beside(coord_def cell) { return (hex_pos(cell) + hex_dir_east).cell; }

    monsters& monster_beside_player(int type, int slot = 0) {
        monsters& m = make(slot, type, beside(you.grid_pos));
        m.flags &= ~MF_JUST_SUMMONED;
        return m;
    }
    monsters& goblin_beside_player(int slot = 0) { return monster_beside_player(MONS_GOBLIN, slot); }

    static bool said(const std::string& text) {
        for (const std::string& line : printed_messages())
            if (line == text)
                return true;
        return false;
    }
};
