/*
 * Runs a pass as a chain of stages, several of which can end it early. Paralysis, a running
 * activity or automatic prayer that uses the turn goes straight to the world turn; otherwise a key
 * is awaited, mapped to a command and dispatched. The stages signal through you.turn_is_over,
 * which is cleared at the start and decides after the command whether the world advances or only
 * the view is redrawn. Place statistics are counted only when the key wait was reached.
 */
#include "game/input_cycle.h"

#include <ctime>

#include "describe/tutorial.h"
#include "game/activity_queue.h"
#include "game/command_dispatch.h"
#include "core/game_state.h"
#include "game/hangup_save.h"
#include "game/key_command_map.h"
#include "game/lua_key_macro.h"
#include "game/turn_requests.h"
#include "game/world_turn.h"
#include "items/autopickup.h"
#include "items/item_origin.h"
#include "items/pickup_commands.h"
#include "options/option_values.h"
#include "player/action_delay.h"
#include "platform/clock.h"
#include "player/play_clock.h"
#include "world/player.h"
#include "player/player_helpers.h"
#include "player/rest_safety.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "view/monsters_in_view.h"
#include "view/view_conversions.h"
#include "view/view_drawing.h"
#include "ui/view_geometry.h"

namespace {

constexpr int status_value_redraws = 0x7fff00;  // bits 8 to 22
constexpr long longest_counted_wait = 300;

// The world turn after every timed action.
cycle_end advance_world() {
    run_world_turn();
    return cycle_end::world_advanced;
}

void run_pending_pickup() {
    if (autopickup_pending)
        pickup_on_arrival();
    if (autoinscribe_pending)
        autoinscribe_all();
}

// The per-place statistics of a cycle that read a command.
void count_command_turn() {
    if (you.real_time == -1)
        return;
    // back() on an empty queue is undefined, so empty() has to be tested first.
    const bool resting = !you.activity_queue.empty() && you.activity_queue.back().kind == ACT_REST;
    you.count_turn_in_place_stats(resting);
}

// Steps 12 to 19: the key wait and the command.
cycle_end read_and_dispatch() {
    save_if_hung_up();
    game_state.run_size_check();
    if (game_state.resize_requested)
        on_console_resize(true);
    command_id command = cmd_none;
    {
        cursor_guard visible(true);
        game_state.waiting_for_command = true;
        set_mouse_mode(true, false);
        command = read_next_command();
        game_state.waiting_for_command = false;
        // A hang-up in the wait: the key it gave is no command.
        save_if_hung_up();
        if (command != cmd_mouse_move)
            set_mouse_mode(false, false);
        // A Lua key macro yields cmd_none, so nothing is dispatched for it; if it ended the turn,
        // the test of turn_is_over below still advances the world.
        if (!you.turn_is_over && command != cmd_none)
            dispatch_command(command);
        if (command != cmd_mouse_move)
            set_mouse_mode(false, true);
    }
    if (autoinscribe_pending)
        autoinscribe_all();
    cycle_end end = cycle_end::view_redrawn;
    if (you.turn_is_over) {
        if (did_not_attack)
            apply_berserk_urge();
        end = advance_world();
    } else {
        draw_view_window(true, false);
    }
    count_command_turn();
    return end;
}

}  // namespace

void prepare_turn() {
    you.time_taken = player_action_delay();
    you.shield_blocks = 0;
    console_flush();
    console_set_colour(7);
    set_redraw_flags(status_value_redraws);
    update_status_panel();
}

cycle_end run_one_cycle() {
    you.turn_is_over = false;
    prepare_turn();
    you.held_still = false;
    note_monsters_in_view();
    tutorial_cycle_hints();
    // Comes before pickup, activities and the key wait, so a paralysed player does none of these
    // while the world moves on.
    if (you.duration[DURATION_PARALYSED]) {
        you.held_still = true;
        return advance_world();
    }
    run_pending_pickup();
    continue_activity();
    const coord_def cursor = grid_to_view(you.grid_pos);
    console_goto(cursor.x, cursor.y);
    // Tested after continue_activity, so an activity that has just finished lets this same pass go
    // on to read a key.
    if (activity_in_progress())
        return advance_world();
    autoprayer_turn();
    if (you.turn_is_over)
        return advance_world();
    return read_and_dispatch();
}

void run_input_cycle() { run_one_cycle(); }

int read_command_key() {
    flush_input(flush_command);
    const int key = translate_direction_key(get_command_key_with_macros(), keymap_default);
    if (!is_pseudo_key(key))
        mesclr(false);
    return key;
}

void count_key_wait(long wait_start, long wait_end) {
    // A wait of 1000 seconds skips the last 700, from wait_start + 300 to wait_end; a wait of
    // exactly 300 skips nothing.
    if (wait_end - wait_start > longest_counted_wait)
        skip_play_time(wait_start + longest_counted_wait, wait_end);
}

command_id read_next_command() {
    const std::time_t t0 = platform_time();
    const int key = read_command_key();
    count_key_wait(t0, platform_time());
    // Must be tested before the key map, because such a key names a Lua function and not a
    // command.
    if (is_user_function_key(key)) {
        run_lua_key_macro(user_function_name(key));
        return cmd_none;
    }
    return map_key_to_command(key);
}
