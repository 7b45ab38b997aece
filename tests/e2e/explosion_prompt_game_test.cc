// At the prompt after an explosion the blast stands whole on the screen, over whatever the
// acting pass drew: the cell of a monster it killed, or a dead monster at its centre.
#include <gtest/gtest.h>

#include <string>

#include "../support/clear_line_cell.h"
#include "../support/game_fight.h"
#include "../support/game_session.h"
#include "combat/bolt.h"
#include "combat/zap_table.h"
#include "core/hex_region.h"
#include "monsters/monster_turn.h"
#include "ui/view_geometry.h"
#include "world/monster_type_ids.h"

namespace {

// A seed whose first level starts in the open.
constexpr unsigned open_start_seed = 1;

// The character on the screen at the cell's position in the view.
char drawn_at(const game_session& game, const coord_def& cell) {
    const coord_def at = grid_to_view(cell);
    return game.host.row_text(at.y - 1)[static_cast<std::size_t>(at.x - 1)];
}

// Every cell within the distance of the centre that is seen floor, drawn as the blast.
void expect_blast_drawn(const game_session& game, const coord_def& centre, int distance) {
    for (const hex_vec& offset : hex_disc(distance)) {
        const coord_def cell = (hex_pos(centre) + offset).cell;
        if (current_level.feature_grid(cell) != 67 || !see_grid(cell))
            continue;
        SCOPED_TRACE(testing::Message() << cell.x << "," << cell.y);
        EXPECT_EQ(drawn_at(game, cell), '#') << game.screen();
    }
}

// Runs the rule up to the prompt it shows, which waits for a key no test types.
template <typename Rule>
void up_to_the_prompt(Rule rule) {
    current_options.show_more_prompts = true;
    try {
        rule();
    } catch (const headless_input_exhausted&) {
    }
}

}  // namespace

TEST(explosion_prompt_game, a_fireball_that_kills_at_its_centre_stands_whole_at_the_prompt) {
    game_session game(open_start_seed);
    const coord_def target = clear_line_cell_at(3);
    ASSERT_NE(target, you.grid_pos);
    monsters& goblin = place_awake(MONS_GOBLIN, target);
    goblin.hit_points = 1;
    bolt beam;
    beam.source_x = you.grid_pos.x;
    beam.source_y = you.grid_pos.y;
    beam.target_x = target.x;
    beam.target_y = target.y;
    up_to_the_prompt([&] { zap_bolt(zap_fireball, 60, beam); });
    ASSERT_EQ(goblin.type, -1) << "the blast killed the goblin";
    expect_blast_drawn(game, target, 1);
}

// A spore bursting beside the player kills a goblin on its other side; the dead spore stays in
// its slot until the blast is over, and is not drawn at the prompt.
TEST(explosion_prompt_game, a_giant_spores_burst_stands_whole_over_the_spore_and_its_kill) {
    game_session game(open_start_seed);
    you.hp = you.hp_max = 500;
    const coord_def spore_cell = free_cell_at(1);
    ASSERT_NE(spore_cell, you.grid_pos);
    monsters& spore = place_awake(MONS_GIANT_SPORE, spore_cell);
    spore.flags &= ~MF_JUST_SUMMONED;
    spore.hit_points = 0;
    const coord_def beyond = (hex_pos(spore_cell) + (hex_pos(spore_cell) - hex_pos(you.grid_pos))).cell;
    ASSERT_EQ(current_level.feature_grid(beyond), 67);
    monsters& goblin = place_awake(MONS_GOBLIN, beyond);
    goblin.hit_points = 1;
    up_to_the_prompt([&] { monster_take_turn(static_cast<int>(&spore - &current_level.mons[0]), spore); });
    ASSERT_EQ(goblin.type, -1) << "the blast killed the goblin";
    expect_blast_drawn(game, spore_cell, 2);
}
