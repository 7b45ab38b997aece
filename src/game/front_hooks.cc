#include "game/front_hooks.h"

#include "core/game_state.h"
#include "core/global_resets.h"
#include "game/activity_interrupt.h"
#include "game/activity_queue.h"
#include "lua/libraries/lua_food_library.h"
#include "lua/libraries/lua_item_library.h"
#include "lua/libraries/lua_you_library.h"
#include "lua/libraries/quarn_library.h"
#include "records/kills_library.h"
#include "records/notes.h"
#include "save/game/save_game.h"
#include "ui/message.h"
#include "view/full_redraw.h"
#include "view/line_of_sight.h"
#include "view/monster_noticing.h"
#include "view/monster_shouts.h"
#include "view/view_drawing.h"
#include "world/run_state.h"

namespace {

void open_game_libraries(lua_State* ls) {
    open_kills_library(ls);
    open_you_library(ls);
    open_item_library(ls);
    open_food_library(ls);
    open_quarn_library(ls);
}

}  // namespace

void install_front_hooks() {
    game_state.redraw_view_hook = [] { draw_view_window(true, false); };
    game_state.redraw_stale_view_hook = redraw_view_if_stale;
    game_state.redraw_view_cell_hook = redraw_view_cell;
    game_state.redraw_everything_hook = full_redraw;
    game_state.interrupt_hook = offer_interrupt;
    game_state.open_game_libraries_hook = open_game_libraries;
    game_state.panic_save_hook = [] { save_game(true, nullptr); };
    // Only a run activity is the run's to halt: a run stopped while another activity is
    // current (or while the queue halts one) leaves the queue alone.
    game_state.halt_activity_hook = [] {
        if (is_run_activity(current_activity_kind()))
            halt_activity();
    };
    game_state.start_activity_hook = start_activity;
    game_state.change_los_radius_hook = [](int change) { set_los_radius(los_radius + change); };
    game_state.monster_notices_player_hook = monster_notices_player;
    game_state.monster_shout_hook = monster_shouts;
    game_state.message_subscribers = {};
    subscribe_to_messages(note_message);
    subscribe_to_messages(interrupt_for_message);
    subscribe_to_messages(stop_travel_for_message);
}

// Right after game_state's own reset, which clears every hook.
static const global_reset_registration install_front_hooks_registration(281, install_front_hooks, {});
