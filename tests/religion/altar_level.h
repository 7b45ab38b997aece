// The player on a level of floor with an altar or items underfoot, the keys a prompt will read
// queued, and no "--more--" waits.
#pragma once

#include <string>

#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "../support/view_level.h"
#include "items/level_items.h"
#include "view/line_of_sight.h"
#include "world/terrain_features.h"

class altar_level : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        current_options.show_more_prompts = false;
        you.hp = you.hp_max = 20;
        you.experience_level = 10;
        see_around();
    }

    static void see_around() {
        calc_line_of_sight(current_level.view_objects, current_level.feature_grid, hex_pos(you.grid_pos));
    }
    static void stand_on_altar(int god) {
        current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(altar_for_god(god));
    }
    // The item on the cell (the player's by default); its level index.
    static int put_on_floor(item_record item, int quantity = 1, coord_def cell = coord_def(-1, -1)) {
        if (cell.x < 0)
            cell = you.grid_pos;
        int index = 0;
        while (item_record_in_use(current_level.items[index]))
            ++index;
        item.quantity = static_cast<short>(quantity);
        current_level.items[index] = item;
        move_item_to_grid(index, cell.x, cell.y);
        return index;
    }
    static int items_on(const coord_def& cell) {
        int count = 0;
        for (int i = current_level.item_grid(cell); i != NO_ITEM; i = current_level.items[i].link)
            ++count;
        return count;
    }
    void type(const std::string& keys) { host().push_text(keys); }
};
