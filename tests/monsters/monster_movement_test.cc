// What follows a monster's move: the redraw of the cells it left and entered, and the trap and
// the pool on the new cell.
#include "monsters/monster_movement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../support/headless_console.h"
#include "../support/monster_level.h"
#include "../support/printed_messages.h"
#include "core/game_state.h"
#include "leveldesign/dungeon_events.h"
#include "monsters/monster_terrain_effects.h"
#include "monsters/monster_traps.h"
#include "names/feature_names.h"
#include "names/trap_type.h"
#include "ui/message_state.h"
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

// Hears the events of the cell it listens on.
struct move_listener : dgn_event_listener {
    explicit move_listener(std::function<void(const dgn_event&)> heard_) : heard(std::move(heard_)) {}
    void notify_dgn_event(const dgn_event& event) override { heard(event); }
    std::function<void(const dgn_event&)> heard;
};

// The move is told, with the new cell and the turn's time, exactly to a cell whose mask has the
// move's bit: there every listener hears it, whatever its own mask; the old cell and a cell
// that listens only for the player hear nothing.
TEST_F(monster_movement_test, a_move_is_told_to_the_listeners_of_a_new_cell_that_listens_for_moves) {
    std::vector<std::string> heard;
    const auto logger = [&heard](const char* name) {
        return [&heard, name](const dgn_event& e) {
            heard.push_back(std::string(name) + " " + std::to_string(e.type) + " " + std::to_string(e.pos.x) + "," +
                            std::to_string(e.pos.y) + " " + std::to_string(e.elapsed_ticks));
        };
    };
    move_listener on_new(logger("new")), beside(logger("beside")), on_old(logger("old")), player_only(logger("player"));
    const coord_def old_cell(40, 40), new_cell(41, 40), player_cell(42, 40);
    dungeon_events.register_listener(DET_MONSTER_MOVED, &on_new, new_cell);
    dungeon_events.register_listener(DET_PLAYER_MOVED, &beside, new_cell);
    dungeon_events.register_listener(DET_MONSTER_MOVED, &on_old, old_cell);
    dungeon_events.register_listener(DET_PLAYER_MOVED, &player_only, player_cell);
    you.time_taken = 7;
    monster_after_move(make(0, MONS_ORC, new_cell));
    current_level.monster_grid(new_cell) = NO_MONSTER;
    monster_after_move(make(0, MONS_ORC, player_cell));
    dungeon_events.clear();
    EXPECT_EQ(heard, (std::vector<std::string>{"new 2 41,40 7", "beside 2 41,40 7"}));
}

// What the new cell did to the monster: its state, the cell's feature, what was said, and the
// next draw.
struct arrival {
    int type;
    int hit_points;
    coord_def cell;
    int feature;
    std::vector<std::string> said;
    std::uint32_t next_draw;
    bool operator==(const arrival&) const = default;
};

// The move's end looks at the feature first and does nothing more on a cell of neither a trap
// nor a pool; on every feature, for a walker, a swimmer and a flyer, it ends as the trap and
// then the fall asked in turn end.
TEST_F(monster_movement_test, the_end_of_a_move_is_the_trap_then_the_pool_on_every_feature) {
    const coord_def cell(40, 40);
    const auto arrive = [&](int feature, int type, bool by_the_rule) {
        clear_level(feat_floor);
        messages.history.clear();
        current_level.feature_grid(cell) = static_cast<dungeon_feature_type>(feature);
        current_level.traps[0] = trap_record{static_cast<unsigned char>(cell.x), static_cast<unsigned char>(cell.y),
                                             TRAP_DART};
        monsters& m = make(0, type, cell);
        m.hit_points = m.max_hit_points = 40;
        seed_rng(17);
        if (by_the_rule) {
            monster_trigger_trap(m);
            if (m.is_alive() && (current_level.feature_grid(m.pos()) == feat::lava ||
                                 current_level.feature_grid(m.pos()) == feat::deep_water))
                monster_fall_in_pool(m, 0, 0);
        } else {
            monster_after_move(m);
        }
        const arrival outcome{m.type, m.hit_points, m.pos(), current_level.feature_grid(cell), printed_messages(),
                              random_int()};
        current_level.traps[0] = trap_record{0, 0, TRAP_NONE};
        return outcome;
    };
    for (int feature = 0; feature < NUM_FEATURES; ++feature)
        for (const int type : {MONS_ORC, MONS_BIG_FISH, MONS_GIANT_BAT}) {
            SCOPED_TRACE(testing::Message() << "feature " << feature << " mover " << type);
            EXPECT_EQ(arrive(feature, type, false), arrive(feature, type, true));
        }
}

}  // namespace
