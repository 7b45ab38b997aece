// A player on open floor who can take an angry god's worst: many hit points, a level of its
// own, no waits at "--more--", and everything the gods' acts change put back between tries.
#pragma once

#include <set>
#include <string>

#include "altar_level.h"
#include "core/game_state.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

class wrath_level : public altar_level {
protected:
    void SetUp() override {
        altar_level::SetUp();
        // A banishment or a miscast's gate stays on this level.
        game_state.descend_by_gate_hook = [](int) {};
        fresh_try();
    }

    // The player back in the middle of an empty level, hale, unhurt and unaffected.
    static void fresh_try() {
        for (monsters& m : current_level.mons)
            m = monsters();
        current_level.monster_grid.init(NO_MONSTER);
        current_level.feature_grid.init(static_cast<dungeon_feature_type>(feat_floor));
        for (item_record& item : current_level.items)
            item.reset();
        current_level.item_grid.init(NO_ITEM);
        you.grid_pos = coord_def(55, 55);
        you.hp = you.hp_max = 5000;
        you.magic_points = you.max_magic_points = 20;
        // The bases match, so that a level lost to a card keeps the points worked out again.
        you.base_hp = 5000;
        you.base_hp2 = 5000 + 5000;
        you.base_magic_points = 5000;
        you.base_magic_points2 = 5000 + 20;
        you.strength = you.max_strength = 15;
        you.intel = you.max_intel = 15;
        you.duration.init(0);
        you.level_type = 0;
        messages.history.clear();
        see_around();
    }

    // The player follows the god, angry with the other god by that much, at that level.
    static void set_up(int religion, int piety, int angry_god, int penance, int level) {
        fresh_try();
        you.religion = religion;
        you.piety = static_cast<unsigned char>(piety);
        you.penance.init(0);
        you.penance[angry_god] = static_cast<unsigned char>(penance);
        you.experience_level = level;
        // Draining takes from this, never down to death.
        you.experience = 50000000;
    }

    // Hostile monsters of the type on the level.
    static int hostile_count(int type) {
        int n = 0;
        for (const monsters& m : current_level.mons)
            n += m.type == type && m.attitude == ATT_HOSTILE;
        return n;
    }

    // Adds what the try printed to the texts heard so far.
    static void gather_said(std::set<std::string>& said) {
        for (const std::string& text : printed_messages())
            said.insert(text);
    }
};
