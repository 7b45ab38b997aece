// A cleared level with a headless console for the level item tests: every cell is floor with no
// items, monsters or clouds, the player stands at (40, 40) with an empty pack, and the level,
// the player, the generator, the artefact marks and the builder mask are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "world/level_state.h"
#include "core/random.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_chains.h"
#include "items/level_item_removal.h"
#include "items/random_item.h"
#include "levelgen/builder_state.h"
#include "world/player.h"
#include "../support/headless_console.h"
#include "ui/message_state.h"

constexpr int floor_feature = 67;

class level_fixture : public testing::Test, protected headless_console {
protected:
    level_fixture()
        : saved_level(std::make_unique<level_state>(current_level)),
          saved_player(std::make_unique<player>(you)),
          saved_unrandarts(unrandart_created),
          saved_ids(item_id_table) {
        push_rng_state();
        seed_rng(17);
        clear_level();
        you.reset();
        you.grid_pos = coord_def(40, 40);
        reset_builder_globals();
    }
    ~level_fixture() override {
        current_level = *saved_level;
        you = *saved_player;
        unrandart_created = saved_unrandarts;
        item_id_table = saved_ids;
        reset_builder_globals();
        pop_rng_state();
    }

    static void clear_level() {
        for (item_record& item : current_level.items)
            item.reset();
        for (monsters& m : current_level.mons)
            m = monsters();
        current_level.item_grid.init(NO_ITEM);
        current_level.feature_grid.init(static_cast<dungeon_feature_type>(floor_feature));
        current_level.cloud_grid.init(NO_CLOUD);
    }

    // Puts an item of the class and kind in slot index, unchained.
    static item_record& make_item(int index, item_class_type item_class, int kind, int quantity = 1) {
        item_record& item = current_level.items[index];
        item.reset();
        item.item_class = item_class;
        item.kind = static_cast<unsigned char>(kind);
        item.quantity = static_cast<short>(quantity);
        return item;
    }

    // Chains the slots top to bottom on cell (x, y); each must already hold an item.
    static void stack(int x, int y, std::initializer_list<int> chain) {
        int below = current_level.item_grid[x][y];
        for (auto it = std::rbegin(chain); it != std::rend(chain); ++it) {
            item_record& item = current_level.items[*it];
            item.x = static_cast<short>(x);
            item.y = static_cast<short>(y);
            item.link = static_cast<short>(below);
            below = *it;
        }
        current_level.item_grid[x][y] = below;
    }

    // A new random item made unplaced, copied out and its slot freed again.
    static item_record make_unplaced(int item_class, int kind, int level, int allow_uniques, int race) {
        const int index = make_random_item(allow_uniques, item_class, kind, true, level, race);
        EXPECT_NE(index, NO_ITEM);
        if (index == NO_ITEM)
            return item_record();
        item_record item = current_level.items[index];
        destroy_level_item(index, false);
        return item;
    }

    // The slot indices of the cell's chain from the top.
    static std::vector<int> chain_of(int x, int y) {
        std::vector<int> chain;
        for_each_cell_item(x, y, [&](int i) { chain.push_back(i); });
        return chain;
    }

    // The texts of the messages printed since the fixture began, oldest first.
    static std::vector<std::string> printed() {
        std::vector<std::string> texts;
        for (int i = 0; i < messages.history.next_index(); ++i)
            texts.push_back(messages.history.at(i).text);
        return texts;
    }

    std::unique_ptr<level_state> saved_level;
    std::unique_ptr<player> saved_player;
    std::array<unsigned char, NUM_UNRANDOM_ARTEFACTS> saved_unrandarts;
    item_id_table_type saved_ids;
};
