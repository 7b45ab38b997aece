// A floor level on the headless console for the bolt tests: the view drawn round the player,
// a fighter with known points, and bolts fired from the player or a monster's cell.
#pragma once

#include <cstring>

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "names/species.h"
#include "options/option_values.h"
#include "../support/printed_messages.h"
#include "view/view_drawing.h"
#include "../support/view_level.h"
#include "world/player.h"

class bolt_level : public view_level {
protected:
    static constexpr int mons_goblin = 6;
    static constexpr int mons_red_devil = 3;
    static constexpr int mons_imp = 8;
    static constexpr int mons_necrophage = 13;
    static constexpr int mons_orc = 14;

    void SetUp() override {
        view_level::SetUp();
        current_options.show_more_prompts = false;
        std::strcpy(you.player_name, "Tess");
        you.hp = you.hp_max = 60;
        you.experience_level = 5;
        // A species of its own, so a kill brings ordinary experience (the bare test player's
        // factor of 0 would raise it to the top level and its attribute prompts).
        you.species = SPECIES_HUMAN;
        draw_view_window(true, false);
    }

    // A bolt of the player's from the player's cell toward the cell.
    static bolt player_bolt(const coord_def& target, int flavour, const char* name, dice_spec damage) {
        bolt beam;
        beam.source_x = you.grid_pos.x;
        beam.source_y = you.grid_pos.y;
        beam.target_x = target.x;
        beam.target_y = target.y;
        beam.flavour = flavour;
        beam.name = name;
        beam.damage = damage;
        beam.range = 12;
        beam.to_hit = bolt_never_misses;
        beam.thrower = 3;
        return beam;
    }

    // The same bolt as a monster's, fired from its cell at the player.
    static bolt monster_bolt(int slot, int flavour, const char* name, dice_spec damage) {
        const monsters& m = current_level.mons[slot];
        bolt beam = player_bolt(you.grid_pos, flavour, name, damage);
        beam.source_x = m.x;
        beam.source_y = m.y;
        beam.thrower = 4;
        beam.source_monster = slot;
        return beam;
    }

    static coord_def east(int n) { return (hex_pos(you.grid_pos) + hex_dir_east * n).cell; }
};
