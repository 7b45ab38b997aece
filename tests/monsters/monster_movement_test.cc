// What follows a monster's move: the redraw of the cells it left and entered.
#include "monsters/monster_movement.h"

#include <gtest/gtest.h>

#include <vector>

#include "../support/headless_console.h"
#include "../support/monster_level.h"
#include "core/game_state.h"
#include "world/monster_type_ids.h"
#include "world/sight.h"

namespace {

std::vector<coord_def> redrawn;

class monster_movement_test : public monster_level, public headless_console {
protected:
    void SetUp() override {
        monster_level::SetUp();
        saved_hook = game_state.redraw_view_cell_hook;
        game_state.redraw_view_cell_hook = [](const coord_def& cell) { redrawn.push_back(cell); };
        redrawn.clear();
    }
    void TearDown() override {
        game_state.redraw_view_cell_hook = saved_hook;
        redrawn.clear();
        monster_level::TearDown();
    }

private:
    void (*saved_hook)(const coord_def&) = nullptr;
};

// Round the rim of the sight radius and past the quick test's bounds on storage offsets, a
// move asks the redraw of exactly the cells in sight, the new one first.
TEST_F(monster_movement_test, a_move_redraws_exactly_its_cells_in_sight) {
    const coord_def player = you.grid_pos;
    for (int dx = -15; dx <= 15; ++dx) {
        for (int dy = -11; dy <= 11; ++dy) {
            const coord_def old_cell(player.x + dx, player.y + dy);
            const coord_def new_cell(old_cell.x + 1, old_cell.y);
            SCOPED_TRACE(testing::Message() << old_cell);
            monsters& m = make(0, MONS_ORC, new_cell);
            redrawn.clear();
            monster_redraw_move(m, old_cell);
            std::vector<coord_def> expected;
            if (see_grid(new_cell))
                expected.push_back(new_cell);
            if (see_grid(old_cell))
                expected.push_back(old_cell);
            EXPECT_EQ(redrawn, expected);
            current_level.monster_grid(new_cell) = NO_MONSTER;
        }
    }
}

}  // namespace
