/*
 * Checks which sound line the projected noise gives for the cell it was aimed at. A hook answers
 * the map prompt with noise_cell, so each row must set that cell before casting.
 */
#include "magic/projected_noise.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "names/feature_names.h"
#include "spell_floor_level.h"

namespace {

coord_def noise_cell;

class projected_noise : public spell_floor_level {
protected:
    void SetUp() override {
        spell_floor_level::SetUp();
        game_state.level_map_choice_hook = [](int& x, int& y) {
            x = noise_cell.x;
            y = noise_cell.y;
        };
    }
};

TEST_F(projected_noise, the_voice_depends_on_where_it_was_aimed) {
    struct row {
        const char* name;
        coord_def cell;
        bool wall;
        const char* said;
    };
    // The first and third rows aim at the same cell, so the wall alone turns the voice into a
    // thud. A cell at x 1 gives the thud without any wall.
    const row rows[] = {
        {"in view", coord_def(58, 55), false, "You hear a distant voice call your name."},
        {"out of view", coord_def(100, 100), false, "You hear a voice call your name."},
        {"into a wall", coord_def(58, 55), true, "You hear a dull thud."},
        {"by the edge", coord_def(1, 55), false, "You hear a dull thud."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        noise_cell = r.cell;
        if (r.wall)
            current_level.feature_grid(r.cell) = feat::rock_wall;
        // The wall is put up before this, so it is already there when the view is taken.
        look();
        cast_projected_noise();
        EXPECT_TRUE(was_printed(r.said)) << message_log();
        EXPECT_EQ(last_printed_channel(), MSGCH_SOUND);
    }
}

}  // namespace
