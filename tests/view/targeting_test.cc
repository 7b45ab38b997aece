/*
 * Queues key presses on the headless host, runs choose_target or choose_hex_direction and checks
 * the target_result they fill in. The keys must be queued before the call and reach down to the
 * one that ends the prompt, because a prompt that runs out of input throws
 * headless_input_exhausted. The beam path test uses that throw to stop in the middle of a prompt
 * and look at the screen. Messages are read from message_log() or from the screen rows.
 */
#include "world/monster_type_ids.h"
#include "world/level_state.h"
#include "world/player.h"
#include "view/targeting.h"

#include <gtest/gtest.h>

#include "../support/view_level.h"
#include "options/option_values.h"
#include "platform/headless_host.h"

class targeting : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        current_level.view_objects.init(1);
    }
    void keys(const std::string& text) {
        for (const char c : text)
            host().push_char(static_cast<unsigned char>(c));
    }
    hex_pos near(const hex_vec& offset) const { return hex_pos(you.grid_pos) + offset; }
    static bool has(const std::string& text, const std::string& piece) {
        return text.find(piece) != std::string::npos;
    }
};

TEST_F(targeting, shifted_directions_fire_or_move_by_mode) {
    target_result out;
    // In this mode the shifted key ends the prompt at once, so no second key is queued.
    keys("B");
    choose_target(out, TARG_MODE_ANY, TARG_ANY, false, false);
    EXPECT_TRUE(out.valid);
    EXPECT_FALSE(out.is_target);
    EXPECT_EQ(out.direction, hex_dir_southwest);
    // With a direction and no chosen cell, target() is the first hex that way from the player.
    EXPECT_EQ(out.target(), near(hex_dir_southwest).cell);

    // In target mode the same key moves the cursor by three hexes, and '.' picks the cell it
    // stands on.
    keys("B.");
    choose_target(out, TARG_MODE_TARGET, TARG_ANY, false, false);
    EXPECT_TRUE(out.valid && out.is_target);
    EXPECT_EQ(out.target(), near(hex_dir_southwest * 3).cell);
    // The same out held southwest after the first call, so the second call must have cleared it.
    EXPECT_EQ(out.direction, hex_vec());
}

TEST_F(targeting, restriction_words_and_cancelling) {
    target_result out;
    // Three presses lead from "any" through enemies and friends back to "any"; escape then leaves
    // the prompt.
    keys(std::string(3, '\x06') + "\x1b");
    choose_target(out, TARG_MODE_ANY, TARG_ANY, false, false);
    EXPECT_TRUE(out.cancelled);
    EXPECT_FALSE(out.valid);
    EXPECT_TRUE(has(message_log(), "0:Targeting mode is now: enemies|0:Targeting mode is now: friends|"
                                   "0:Targeting mode is now: any"))
        << message_log();
    EXPECT_TRUE(has(message_log(), "1:Aim (? - help, Shift-Dir - shoot in a straight line)")) << message_log();
}

TEST_F(targeting, the_first_pass_jumps_to_the_nearest_enemy_and_enter_remembers_it) {
    current_options.default_target = true;
    make(0, MONS_ORC, near(hex_vec(2, 0, -2)).cell, BEH_SEEK);
    // The nearer orc has the higher slot, so a choice by slot order instead of distance would fail
    // here.
    monsters& close = make(1, MONS_ORC, near(hex_vec(0, 1, -1)).cell, BEH_SEEK);
    target_result out;
    keys("\r");
    choose_target(out, TARG_MODE_ANY, TARG_ENEMIES, false, false);
    EXPECT_TRUE(out.valid && out.is_target);
    EXPECT_EQ(out.target(), close.pos());
    // The value remembered is the monster's slot, not its cell.
    EXPECT_EQ(you.previous_target, 1);

    // Next time the cursor starts on it; '+' goes on to the other orc.
    keys("+\r");
    choose_target(out, TARG_MODE_ANY, TARG_ENEMIES, false, false);
    EXPECT_EQ(out.target(), current_level.mons[0].pos());
}

TEST_F(targeting, targeting_yourself_asks_and_unseen_cells_are_refused) {
    current_options.confirm_self_target = true;
    target_result out;
    // With no monster about, the cursor stays on the player and Enter picks that cell. The 'n'
    // declines and the prompt goes on, so escape is needed to end it.
    keys("\rn\x1b");
    choose_target(out, TARG_MODE_ANY, TARG_ENEMIES, false, false);
    EXPECT_TRUE(out.cancelled);
    EXPECT_TRUE(has(message_log(), "Really target yourself?")) << message_log();

    // The option is still on, but with TARG_ANY there is no question: the single Enter is enough.
    keys("\r");
    choose_target(out, TARG_MODE_ANY, TARG_ANY, false, false);
    EXPECT_TRUE(out.valid && out.is_self);

    current_level.view_objects.init(0);
    current_options.delay_message_clear = true;  // the window keeps its lines at the end
    // Enter on the unseen hex to the east is refused and does not end the prompt, hence the
    // escape.
    keys("l\r\x1b");
    choose_target(out, TARG_MODE_ANY, TARG_ANY, false, false);
    EXPECT_TRUE(out.cancelled);
    // The filtered channel is not kept: the screen shows the refusal.
    std::string screen;
    for (int row = 0; row < 24; ++row)
        screen += host().row_text(row) + "\n";
    EXPECT_TRUE(has(screen, "Sorry, you can't target what you can't see.")) << screen;
}

TEST_F(targeting, look_mode) {
    monsters& m = make(0, MONS_ORC, near(hex_vec(-1, 0, 1)).cell, BEH_SEEK);
    // This gives 'p' a monster to jump to.
    you.previous_target = 0;
    target_result out;
    keys("p ");
    choose_target(out, TARG_MODE_TARGET, TARG_ANY, true, false);
    // Space cancels, yet the result still holds the cell the cursor was on.
    EXPECT_TRUE(out.cancelled);
    EXPECT_EQ(out.target(), m.pos());

    keys("l\r");
    choose_target(out, TARG_MODE_TARGET, TARG_ANY, true, false);
    EXPECT_TRUE(out.valid && out.is_target);
    EXPECT_EQ(out.target(), near(hex_dir_east).cell);
}

TEST_F(targeting, unshifted_directions_fire_from_the_player_until_a_cycle_key) {
    current_options.target_unshifted_dirs = true;
    target_result out;
    // One unshifted key fires here, without Enter.
    keys("b");
    choose_target(out, TARG_MODE_ANY, TARG_ANY, false, false);
    EXPECT_FALSE(out.is_target);
    EXPECT_EQ(out.direction, hex_dir_southwest);

    make(0, MONS_ORC, near(hex_vec(0, 1, -1)).cell, BEH_SEEK);
    // After '+' has put the cursor on the orc, 'b' moves it one hex on from there instead of
    // firing, and Enter picks that hex.
    keys("+b\r");
    choose_target(out, TARG_MODE_ANY, TARG_ANY, false, false);
    EXPECT_TRUE(out.is_target);
    EXPECT_EQ(out.target(), (near(hex_vec(0, 1, -1)) + hex_dir_southwest).cell);
}

TEST_F(targeting, the_direction_prompt) {
    targeting_behaviour behaviour;
    target_result out;
    keys("jJx");
    choose_hex_direction(out, behaviour);
    EXPECT_TRUE(out.cancelled);
    EXPECT_FALSE(out.valid);
    EXPECT_TRUE(behaviour.compass);

    keys("u");
    choose_hex_direction(out, behaviour);
    EXPECT_TRUE(out.valid);
    // This is northeast, written as the opposite of southwest.
    EXPECT_EQ(out.direction, -hex_dir_southwest);

    keys(" ");
    choose_target(out, TARG_MODE_DIRECTION, TARG_ANY, false, false);
    EXPECT_TRUE(out.valid && out.is_self);
    // Space means the player's own cell in the call above; with the fourth argument true it
    // cancels instead.
    keys(" ");
    choose_target(out, TARG_MODE_DIRECTION, TARG_ANY, true, false);
    EXPECT_TRUE(out.cancelled);
}

TEST_F(targeting, the_beam_path_is_drawn_up_to_the_cursor) {
    monsters& m = make(0, MONS_ORC, near(hex_dir_east * 2).cell, BEH_SEEK);
    target_result out;
    // Three steps east take the cursor one hex beyond the orc, so the path has to pass over it.
    keys("lll:");
    // Nothing queued ends the prompt, so the throw leaves the path on the screen for the checks
    // below.
    EXPECT_THROW(choose_target(out, TARG_MODE_ANY, TARG_ANY, false, true), headless_input_exhausted);
    const coord_def first = grid_to_view(near(hex_dir_east));
    const coord_def orc_cell = grid_to_view(m.pos());
    const coord_def cursor = grid_to_view(near(hex_dir_east * 3));
    // grid_to_view counts screen cells from 1 and the host from 0, hence the subtraction.
    EXPECT_EQ(host().cell(first.x - 1, first.y - 1).character, '*');
    EXPECT_EQ(host().cell(first.x - 1, first.y - 1).attribute & 15, 5);
    // The orc keeps its glyph, in magenta; the cursor cell itself is not drawn over.
    EXPECT_EQ(host().cell(orc_cell.x - 1, orc_cell.y - 1).character, 'o');
    EXPECT_EQ(host().cell(orc_cell.x - 1, orc_cell.y - 1).attribute & 15, 5);
    EXPECT_NE(host().cell(cursor.x - 1, cursor.y - 1).character, '*');

    // A caller that needs no path gets a message instead.
    keys(":");
    EXPECT_THROW(choose_target(out, TARG_MODE_ANY, TARG_ANY, false, false), headless_input_exhausted);
    std::string screen;
    for (int row = 0; row < 24; ++row)
        screen += host().row_text(row) + "\n";
    EXPECT_TRUE(has(screen, "This spell doesn't need a beam path.")) << screen;
}
