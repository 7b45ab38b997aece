// A floor level drawn round the player for the missile tests: a human of known stats with an
// empty pack, items carried straight into pack slots, keys queued for the prompts and the
// targeting loop, and bolts aimed at cells east of the player.
#pragma once

#include <cstring>
#include <initializer_list>

#include "combat/bolt.h"
#include "game/front_hooks.h"
#include "names/species.h"
#include "options/option_values.h"
#include "platform/headless_host.h"
#include "item_builder.h"
#include "printed_messages.h"
#include "target_builder.h"
#include "view_level.h"
#include "view/view_drawing.h"
#include "world/player.h"

class throw_level : public view_level {
protected:
    static constexpr int mons_goblin = 6;

    void SetUp() override {
        view_level::SetUp();
        install_front_hooks();
        current_options.show_more_prompts = false;
        current_options.auto_list = false;
        std::strcpy(you.player_name, "Tess");
        you.species = SPECIES_HUMAN;
        you.hp = you.hp_max = 60;
        you.experience_level = 5;
        you.strength = you.max_strength = 15;
        you.dex = you.max_dex = 12;
        you.intel = you.max_intel = 10;
        you.time_taken = 10;
        draw_view_window(true, false);
    }

    // The item in pack slot with its letter, as a pickup leaves it.
    static item_record& carry(int slot, int item_class, int kind, int quantity = 1, const item_fields& fields = {}) {
        item_record item = make_item(item_class, kind, fields);
        item.quantity = static_cast<short>(quantity);
        return put_in_pack(slot, item);
    }
    static void wield(int slot) { you.equipment[EQ_WEAPON] = static_cast<signed char>(slot); }

    static target_result target_at(const coord_def& cell) { return target_on_cell(cell); }

    static coord_def east(int n) { return (hex_pos(you.grid_pos) + hex_dir_east * n).cell; }
};
