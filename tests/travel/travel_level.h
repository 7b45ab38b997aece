// An open hexagonal room of known, seen floor around the player, for the travel tests.
#pragma once

#include "../support/view_level.h"
#include "core/hex_region.h"
#include "world/map_memory.h"
#include "world/monster_type_ids.h"

class travel_level : public view_level {
protected:
    static constexpr int room_radius = 20;

    void SetUp() override {
        view_level::SetUp();
        current_level.feature_grid.init(static_cast<dungeon_feature_type>(feat_rock));
        for (const hex_vec& offset : hex_disc(room_radius + 1))
            if (const hex_pos p = player_pos() + offset; in_bounds(p)) {
                const bool wall = offset.length() > room_radius;
                set_feature(p, wall ? feat_rock : feat_floor);
                remember(p);
            }
        for (trap_record& trap : current_level.traps)
            trap = trap_record{0, 0, 0};
    }
    // Known and seen, remembered as its feature.
    static void remember(const hex_pos& p) {
        const int f = current_level.feature_grid(p.cell);
        set_map_memory(p.cell.x, p.cell.y, static_cast<unsigned short>(f == 0 ? 1 : f), 7);
        mark_map_seen(p.cell.x, p.cell.y);
    }
    static void forget(const hex_pos& p) { forget_map_memory(p.cell.x, p.cell.y); }
    static hex_pos at(const hex_vec& offset) { return player_pos() + offset; }
    static void put(const hex_vec& offset, int feature) {
        set_feature(at(offset), feature);
        remember(at(offset));
    }
    // A seen monster of the type beside the player's route.
    static monsters& seen_monster(int slot, int type, const hex_vec& offset) {
        monsters& m = make(slot, type, at(offset).cell);
        m.flags |= MF_SEEN;
        return m;
    }
};
