/*
 * Drives automatic walking one turn at a time. A start function resets the run state in
 * you.auto_move, sets its mode and starts the run; travel_step then answers for a single turn. An
 * exploring run first reports discoveries and settles a destination, an interlevel run picks its
 * next square, and both then share walk_step, which asks the route finder for one step. Stages
 * stop a run through its mode, so the mode is read again after a stage that may halt. A
 * destination with x 0 means none is chosen yet.
 */
#include "travel/travel_step.h"

#include "core/global_resets.h"
#include "core/game_state.h"
#include "core/string_util.h"
#include "core/text_helpers.h"
#include "describe/tutorial.h"
#include "options/option_values.h"
#include "player/player_species.h"
#include "player/rest_safety.h"
#include "travel/explore_discoveries.h"
#include "travel/interlevel_route.h"
#include "travel/interlevel_travel.h"
#include "travel/level_identity.h"
#include "travel/stash_store.h"
#include "travel/travel_cache.h"
#include "travel/travel_pathfind.h"
#include "travel/travel_squares.h"
#include "travel/travel_target.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/run_state.h"
#include "world/terrain_features.h"
#include "world/travel_distance.h"

FixedArray<map_memory_cell, hex_array_size, hex_array_size> explore_map_snapshot;
coord_def explore_stop_square{0, 0};
level_id last_stair_level;

void reset_travel_step_state() {
    explore_map_snapshot.init(map_memory_cell{});
    explore_stop_square = coord_def(0, 0);
    last_stair_level = level_id();
}

static const global_reset_registration reset_travel_step_registration(
    330, reset_travel_step_state, {"explore_map_snapshot", "explore_stop_square", "last_stair_level"});

namespace {

constexpr int feat_enter_shop = 80;
constexpr int hint_level_explored = 47;

bool explore_stop_has(int kind) { return (current_options.explore_stop & kind) != 0; }

travel_order stopped() { return {}; }
// Unlike stopped(), these two clear the stopped flag, so a move with the zero vector is still a
// real order.
travel_order move(const hex_vec& d) { return {false, 0, d}; }
travel_order stairs(int command) { return {false, command, hex_vec()}; }

void take_map_snapshot() { explore_map_snapshot = current_level.map_memory; }

// Step 2 of exploring: what came into view since the last step.
void collect_discoveries() {
    // A cell is new when the snapshot lacks MAP_SEEN for it and the map memory now has it.
    explore_discoveries found;
    for (int y = 0; y < hex_array_size; ++y)
        for (int x = 0; x < hex_array_size; ++x)
            if ((explore_map_snapshot[x][y].flags & MAP_SEEN) == 0 && map_memory_seen(x, y))
                note_discovery(found, x, y);
    if (announce_discoveries(found))
        halt_travel();
    // Refreshed whether or not the run was halted, so the cells just handled do not count as new
    // on the next step.
    take_map_snapshot();
}

void find_explore_destination() {
    run_state& run = you.auto_move;
    travel_pathfind search;
    search.set_flood_origin(you.position(), true);
    coord_def chosen = search.travel_pathfind_run(run.mode());
    // A choice with a travel distance below 1 is treated as no choice, so the run ends with one of
    // the messages below.
    if (chosen != coord_def(0, 0) && travel_point_distance(chosen) < 1)
        chosen = coord_def(0, 0);
    if (chosen != coord_def(0, 0)) {
        run.destination = chosen;
        return;
    }
    const int kinds = search.unreached_kinds();
    if (kinds == 0) {
        mpr("Done exploring.");
        tutorial_event(hint_level_explored);
    } else {
        std::vector<std::string> words;
        // The kinds are bits: 3 pushes both words, items first, while 1 pushes only places.
        if (kinds & 2)
            words.push_back("items");
        if (kinds & 1)
            words.push_back("places");
        mpr("Partly explored, can't reach some " + join_with_separators(words.begin(), words.end()) + ".");
    }
    halt_travel();
}

// Step 3: greedy explore enters an unvisited shop, and a destination is chosen when needed.
bool explore_turn(travel_order& order) {
    run_state& run = you.auto_move;
    const coord_def here = you.position();
    if (run.mode() == RMODE_EXPLORE_GREEDY && current_level.feature_grid(here) == feat_enter_shop) {
        level_stashes* level = stash_tracker.find_current_level();
        if (level && level->shop_needs_visit(here.x, here.y)) {
            // The run ends with entering the shop. Returning true makes travel_step pass this
            // order on at once, without a route search.
            run.set_run_mode(RMODE_NOT_RUNNING);
            order = stairs(stair_command_here());
            return true;
        }
    }
    // A destination is kept while it still borders something unexplored, which spares a new search
    // on those turns. When the search finds nothing it halts the run, yet false is returned all
    // the same, so the caller has to check the mode before walking.
    if (run.destination.x == 0 || run.destination == here ||
        !square_borders_unexplored(run.destination.x, run.destination.y))
        find_explore_destination();
    return false;
}

// Step 4: the next square of interlevel travel. On the target level without a square,
// travel has arrived.
void choose_interlevel_square() {
    run_state& run = you.auto_move;
    if (level_target.place.id == current_level_id() && !level_target.has_square()) {
        halt_travel();
        return;
    }
    // A failed search and one that leaves no destination both end the travel, since walk_step
    // would have nowhere to go.
    if (!find_travel_square(level_target, true) || run.destination.x == 0)
        halt_travel();
}

// Greedy explore's last step onto an item square may stop there first.
void maybe_stop_at_item(const hex_vec& d, int mode) {
    run_state& run = you.auto_move;
    const coord_def next = (hex_pos(you.position()) + d).to_coord();
    if (mode != RMODE_EXPLORE_GREEDY || next != run.destination)
        return;
    level_stashes* level = stash_tracker.find_current_level();
    // Shops are left out because explore_turn deals with them once the player stands on the
    // square.
    if (!level || !level->needs_visit(next.x, next.y) || level->shop_needs_visit(next.x, next.y))
        return;
    if (explore_stop_has(EXPLORE_STOP_ITEMS) && prompt_stop_explore(EXPLORE_STOP_ITEMS)) {
        // With the square noted, the first failed pickup there already leads to the question in
        // explore_pickup_event. The halt does not withdraw the step: walk_step still returns it,
        // so the player moves onto the item.
        explore_stop_square = next;
        halt_travel();
    }
}

bool entrance_reached() {
    if (!level_target.entrance_only)
        return false;
    const level_travel_info* record = travel_cache.find_level_info(current_level_id());
    if (!record)
        return false;
    // The player must stand on the staircase itself, and only the level it leads to is compared,
    // not the square.
    for (const stair_info& stair : record->stairs)
        if (stair.position == you.position() && stair.destination.id == level_target.place.id)
            return true;
    return false;
}

// Step 5.3: no step to take.
travel_order arrived(int mode) {
    run_state& run = you.auto_move;
    const bool on_target = you.position() == level_target.place.pos && current_level_id() == level_target.place.id;
    // No step was found although the destination is not reached, so the way is blocked and the run
    // ends, whatever its mode.
    if (you.position() != run.destination) {
        run.set_run_mode(mode);
        halt_travel();
    } else if (mode == RMODE_EXPLORE || mode == RMODE_EXPLORE_GREEDY) {
        run.set_run_mode(mode);
        return move(hex_vec());
    } else if (mode == RMODE_INTERLEVEL && !on_target) {
        run.set_run_mode(mode);
        // Being back here on the level whose stairs were taken last means that the stair command
        // did not change the level. If D:3 was noted and the player is still on D:3, travel halts
        // instead of repeating the command without end.
        if ((last_stair_level.depth != -1 && last_stair_level == current_level_id()) || entrance_reached()) {
            halt_travel();
            return stopped();
        }
        last_stair_level = current_level_id();
        // Clearing the destination makes travel_step choose a new square on the level the stairs
        // lead to.
        run.destination = coord_def(0, 0);
        run.direction = hex_vec();
        return stairs(stair_command_here());
    } else {
        run.set_run_mode(mode);
        halt_travel();
    }
    return stopped();
}

// A step that left the player where it stood, a few times in a row, or too many steps on one
// level: travel makes no progress and stops.
bool no_progress(run_state& run) {
    const coord_def here = you.position();
    // The first call of a run normally finds another square in step_from and gives 0; a second
    // call from the same square gives 1, a third 2, and any real move returns the count to 0.
    run.steps_in_place = here == run.step_from ? run.steps_in_place + 1 : 0;
    run.step_from = here;
    // The increment stands left of the ||, so the step is counted even when the other test
    // decides.
    return ++run.steps_taken > max_travel_steps_on_level || run.steps_in_place >= max_travel_steps_in_place;
}

travel_order walk_step() {
    run_state& run = you.auto_move;
    const int mode = run.mode();
    hex_vec d;
    travel_find_route(you.position(), &d, nullptr);
    if (d == hex_vec())
        return arrived(mode);
    maybe_stop_at_item(d, mode);
    // If the item prompt has just ended the run, the progress check is skipped and the last step
    // still goes out.
    if (run.mode() != RMODE_NOT_RUNNING && no_progress(run)) {
        halt_travel();
        return stopped();
    }
    if (current_options.travel_delay >= 1)
        console_delay(current_options.travel_delay);
    return move(d);
}

}  // namespace

void begin_auto_explore(bool greedy) {
    current_options.tutorial.tutorial_explore_pending = false;
    if (!not_labyrinth_or_abyss()) {
        mpr("It would help if you knew where you were, first.");
        return;
    }
    if (!safe_to_rest(true))
        return;
    int mode = greedy ? RMODE_EXPLORE_GREEDY : RMODE_EXPLORE;
    // Without full stash tracking the run falls back to plain explore, and the greedy option is
    // switched off as well.
    if (mode == RMODE_EXPLORE_GREEDY && current_options.stash_tracking != 3) {
        current_options.explore_greedy = false;
        mpr("Greedy explore is available only if stash_tracking = all");
        more_prompt();
        mode = RMODE_EXPLORE;
    }
    // Taken before the run starts, so the first step reports only what comes into view from now
    // on.
    take_map_snapshot();
    prepare_travel_run(mode);
    start_running(you.auto_move);
}

void prepare_travel_run(int mode) {
    run_state& run = you.auto_move;
    run.destination = coord_def(0, 0);
    run.direction = hex_vec();
    run.steps_taken = 0;
    run.step_from = coord_def(0, 0);
    run.steps_in_place = 0;
    run.set_run_mode(mode);
}

void start_travel(int x, int y) {
    if (coord_def(x, y) == you.position())
        return;
    // Stored before the danger check, so a refused travel still remembers the square.
    you.travel_x = static_cast<short>(x);
    you.travel_y = static_cast<short>(y);
    if (!safe_to_rest(true))
        return;
    level_target = travel_target(level_pos(current_level_id(), coord_def(x, y)));
    if (!level_type_is_dungeon()) {
        prepare_travel_run(RMODE_TRAVEL);
        // Must follow prepare_travel_run, which clears the destination. On a special level the run
        // walks straight to the square, without the interlevel search.
        you.auto_move.destination = coord_def(x, y);
        start_running(you.auto_move);
        return;
    }
    start_interlevel_travel(level_target);
}

travel_order travel_step() {
    run_state& run = you.auto_move;
    // A waiting key press or confusion ends the run before anything else is decided this turn.
    if (kbhit() || you.duration[DURATION_CONFUSED] != 0) {
        halt_travel();
        return stopped();
    }
    if (run.is_exploring())
        collect_discoveries();
    travel_order order;
    // The mode is asked again because collect_discoveries may have halted the run.
    if (run.is_exploring() && explore_turn(order))
        return order;
    if (run.mode() == RMODE_INTERLEVEL && run.destination.x == 0)
        choose_interlevel_square();
    // Only negative modes walk; after a halt above, the order keeps its default and means stopped.
    if (run.mode() < 0)
        order = walk_step();
    // With a travel_delay of -1 the view is redrawn here once the run is over.
    if (run.mode() == RMODE_NOT_RUNNING && current_options.travel_delay == -1 && game_state.redraw_view_hook)
        game_state.redraw_view_hook();
    if (run.mode() == RMODE_NOT_RUNNING && order.stair_command == 0 && order.step == hex_vec())
        return stopped();
    return order;
}

void explore_pickup_event(int did_pickup, int tried_pickup) {
    run_state& run = you.auto_move;
    if (!run.is_exploring() || (did_pickup == 0 && tried_pickup == 0))
        return;
    if (did_pickup != 0) {
        const int kind = run.mode() == RMODE_EXPLORE_GREEDY ? EXPLORE_STOP_GREEDY_PICKUP : EXPLORE_STOP_PICKUP;
        if (explore_stop_has(kind) && prompt_stop_explore(kind) && game_state.halt_activity_hook)
            game_state.halt_activity_hook();
    }
    // Failed pickups matter only to greedy explore, which would otherwise keep wanting the square.
    if (tried_pickup == 0 || run.mode() != RMODE_EXPLORE_GREEDY)
        return;
    const coord_def here = you.position();
    // The first failure on a square usually just notes it and halts; a second one there asks the
    // question. It is asked only while dropped items are not picked up, since the answer works by
    // marking the items as dropped.
    if (explore_stop_square == here && !current_options.pickup_dropped) {
        const bool one = tried_pickup == 1;
        const std::string prompt = format_to_string("Could not pick up %s here, shall I ignore %s? ",
                                                    one ? "an item" : "some items", one ? "it" : "them");
        if (ask_yes_no(prompt.c_str(), true, 'y', true)) {
            // Marked as dropped by the player, autopickup leaves them.
            int steps = 0;
            // The whole pile is marked, not just the items that failed. The steps bound ends the
            // walk even if the links form a loop.
            for (int i = current_level.item_grid(here); i >= 0 && i < MAX_ITEMS && steps < MAX_ITEMS;
                 i = current_level.items[i].link, ++steps)
                current_level.items[i].flags = (current_level.items[i].flags | IFLAG_DROPPED) & ~IFLAG_THROWN;
            return;
        }
    }
    // Reached on a first failure and also when the player declines to ignore the items, so explore
    // halts again.
    explore_stop_square = here;
    if (game_state.halt_activity_hook)
        game_state.halt_activity_hook();
}

int stair_command_here() { return feature_stair_direction(current_level.feature_grid(you.position())); }
