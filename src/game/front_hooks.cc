/*
 * Fills the hook slots of game_state with the front's functions, so that code below the front can
 * ask for a redraw, an interrupt, a ray or a save without including these headers. Small adapters
 * fix arguments or pick a variant where a hook's signature differs from the function behind it.
 * The installation has to follow the reset of game_state, because that reset replaces the whole
 * record and the hooks with it.
 */
#include "game/front_hooks.h"

#include "core/game_state.h"
#include "core/global_resets.h"
#include "game/activity_interrupt.h"
#include "game/activity_queue.h"
#include "game/stairs_commands.h"
#include "lua/libraries/lua_food_library.h"
#include "lua/libraries/lua_item_library.h"
#include "lua/libraries/lua_you_library.h"
#include "lua/libraries/quarn_library.h"
#include "records/kills_library.h"
#include "records/notes.h"
#include "save/game/save_game.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "ui/view_geometry.h"
#include "view/full_redraw.h"
#include "view/character_overview.h"
#include "view/level_map.h"
#include "view/line_of_sight.h"
#include "view/magic_mapping.h"
#include "view/ray_set.h"
#include "view/view_conversions.h"
#include "view/monster_noticing.h"
#include "view/monster_shouts.h"
#include "view/targeting.h"
#include "view/view_drawing.h"
#include "view/view_window.h"
#include "world/element_colour.h"
#include "world/player.h"
#include "world/run_state.h"

namespace {

void open_game_libraries(lua_State* ls) {
    open_kills_library(ls);
    open_you_library(ls);
    open_item_library(ls);
    open_food_library(ls);
    open_quarn_library(ls);
}

// Either search needs the ray set, so it is prepared on each call and a user of the hook need not
// do it. on_first_cell picks the search that also reads the current level's feature grid.
bool find_ray_on_level(const hex_pos& source, const hex_pos& target, bool allow_fallback, hex_ray& ray,
                       bool find_shortest, bool ignore_solid, bool on_first_cell) {
    precompute_rays();
    if (on_first_cell)
        return find_hex_ray_on_first_cell(current_level.feature_grid, source, target, allow_fallback, ray,
                                          find_shortest, ignore_solid);
    return find_hex_ray(source, target, allow_fallback, ray, find_shortest, ignore_solid);
}

// False means that the cell lies outside the view window and the console was left alone.
bool draw_view_glyph(const coord_def& cell, int glyph, int colour) {
    const hex_pos p(cell);
    if (!grid_in_view_window(view_geometry, p))
        return false;
    const coord_def screen = grid_to_view(p);
    console_goto(screen.x, screen.y);
    // The colour may be an element colour, which has to become a console colour before it is set.
    console_set_colour(resolve_element_colour(colour));
    console_putch(glyph);
    // Flushed at once, so that a single glyph shows without waiting for the next full drawing.
    console_flush();
    return true;
}

}  // namespace

void install_front_hooks() {
    game_state.redraw_view_hook = [] { draw_view_window(true, false); };
    game_state.redraw_stale_view_hook = redraw_view_if_stale;
    game_state.redraw_view_cell_hook = redraw_view_cell;
    game_state.redraw_everything_hook = full_redraw;
    game_state.map_surroundings_hook = map_surroundings;
    game_state.interrupt_hook = offer_interrupt;
    game_state.open_game_libraries_hook = open_game_libraries;
    // The same kind of save as a hang-up's in save_if_hung_up, but with no farewell line.
    game_state.panic_save_hook = [] { save_game(true, nullptr); };
    // Only a run activity is the run's to halt: a run stopped while another activity is
    // current (or while the queue halts one) leaves the queue alone.
    game_state.halt_activity_hook = [] {
        if (is_run_activity(current_activity_kind()))
            halt_activity();
    };
    game_state.start_activity_hook = start_activity;
    game_state.stop_butchering_hook = stop_butchering;
    // The hook takes a change while set_los_radius takes the radius itself: at radius 8 a change
    // of -2 sets 6.
    game_state.change_los_radius_hook = [](int change) { set_los_radius(los_radius + change); };
    game_state.find_hex_ray_hook = find_ray_on_level;
    game_state.draw_view_glyph_hook = draw_view_glyph;
    game_state.monster_notices_player_hook = monster_notices_player;
    game_state.monster_shout_hook = monster_shouts;
    game_state.choose_target_hook = [](target_result& out, int mode, int restriction, bool just_looking,
                                       bool needs_path, const char* prompt) {
        choose_target(out, mode, restriction, just_looking, needs_path, prompt);
    };
    game_state.level_map_choice_hook = [](int& x, int& y) { level_map_screen(x, y, false); };
    // This hook gives the present depth as the old one, the next takes it from its caller. Both
    // narrow it to signed char, so it must fit that type.
    game_state.descend_by_gate_hook = [](int gate) { go_downstairs(static_cast<signed char>(you.depth), gate); };
    game_state.descend_from_depth_hook = [](int old_depth, int stair) {
        go_downstairs(static_cast<signed char>(old_depth), stair);
    };
    game_state.character_overview_text_hook = character_overview_text;
    game_state.view_screenshot_hook = view_screenshot;
    // The list is emptied first, so that a second installation does not subscribe the same three
    // functions again and have each message noted twice.
    game_state.message_subscribers = {};
    subscribe_to_messages(note_message);
    subscribe_to_messages(interrupt_for_message);
    subscribe_to_messages(stop_travel_for_message);
}

// Right after game_state's own reset, which clears every hook.
static const global_reset_registration install_front_hooks_registration(281, install_front_hooks, {});
