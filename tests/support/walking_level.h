// A small drawn level with a plain character standing on it, for the tests of walking, doors,
// traps and nets: every global back at its start state before and after.
#pragma once

#include <string>
#include <vector>

#include "world/level_state.h"
#include "items/item_kinds.h"
#include "items/floor_item_copy.h"
#include "level_fixture.h"
#include "options/option_values.h"
#include "world/player.h"
#include "names/species.h"
#include "view_level.h"

class walking_level : public view_level {
protected:
    static constexpr int feat_open_door = 72;
    static constexpr int feat_magical_trap = 76;
    static constexpr int feat_hidden_trap = 78;
    static constexpr int feat_deep = 62;
    static constexpr int feat_lava = 61;

    void SetUp() override {
        view_level::SetUp();
        current_options.show_more_prompts = false;
        you.strength = 10;
        you.dex = 10;
        you.hp = you.hp_max = 30;
        std::strcpy(you.player_name, "Tess");
        you.species = SPECIES_HUMAN;
        for (trap_record& trap : current_level.traps)
            trap = trap_record{0, 0, TRAP_NONE};
    }

    // Draws the rows with their first glyph at (x0, y0) and puts the player on '@' (floor).
    void draw(std::vector<std::string> rows, int x0 = 50, int y0 = 50) {
        for (int y = 0; y < static_cast<int>(rows.size()); ++y)
            if (const auto at = rows[y].find('@'); at != std::string::npos) {
                rows[y][at] = '.';
                you.grid_pos = coord_def(x0 + static_cast<int>(at), y0 + y);
            }
        draw_level(rows, x0, y0);
    }

    static hex_pos here() { return hex_pos(you.grid_pos); }
    static hex_pos beside(const hex_vec& direction) { return here() + direction; }
    static int feature_at(const hex_pos& p) { return current_level.feature_grid(p.cell); }

    // A trap of the type in slot on the cell, shown as the feature.
    static void put_trap(int slot, const hex_pos& p, int type, int feature) {
        current_level.traps[slot] = trap_record{static_cast<unsigned char>(p.cell.x),
                                                static_cast<unsigned char>(p.cell.y), type};
        set_feature(p, feature);
    }

    static int put_item(const hex_pos& p, item_class_type item_class, int kind, int quantity = 1) {
        item_record item;
        item.item_class = item_class;
        item.kind = static_cast<unsigned char>(kind);
        item.quantity = static_cast<short>(quantity);
        EXPECT_TRUE(copy_item_to_grid(item, p.cell.x, p.cell.y, quantity, false));
        return current_level.item_grid(p.cell);
    }

    static int items_at(const hex_pos& p) {
        int n = 0;
        for (int i = current_level.item_grid(p.cell); i != NO_ITEM; i = current_level.items[i].link)
            ++n;
        return n;
    }

    // The stored message texts joined by "|", without channels.
    static std::string said() {
        std::string log;
        for (int i = 0; i < messages.history.total(); ++i)
            log += (i ? "|" : "") + messages.history.at(i).text;
        return log;
    }
    static void forget_said() { messages.history.clear(); }
};
