/*
 * Keeps two views of the waypoints in step: the array in the travel cache, which is the real
 * store, and a grid of digits for quick lookup by square on the current level. The setting and
 * deleting dialogues change the array and then rebuild the grid, and other code that changes the
 * array or the current level has to do the same. Listing and counting read the array directly and
 * skip unset entries.
 */
#include "travel/waypoints.h"

#include <string>

#include "core/fixed_array.h"
#include "core/global_resets.h"
#include "core/string_util.h"
#include "player/canned_messages.h"
#include "travel/level_identity.h"
#include "travel/travel_cache.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// The digit of the waypoint on each square of the current level, 0 elsewhere.
FixedArray<unsigned char, hex_array_size, hex_array_size> waypoint_grid;

void reset_waypoint_grid() { waypoint_grid.init(0); }

// The grid is internal to this file, so the check of external globals does not list it.
const global_reset_registration reset_waypoint_grid_registration(300, reset_waypoint_grid, {});

constexpr int waypoints_per_line = 5;

void say_all_deleted() {
    rebuild_waypoint_grid();
    mesclr(false);
    mpr("All waypoints deleted. Have a nice day!");
}

bool is_digit_key(int key) { return key >= '0' && key <= '9'; }

// A key the key maps already read ahead comes first, so that typed-ahead keys are not lost;
// otherwise one straight from the console.
int read_delete_key() {
    int pending = next_pending_key();
    // Pseudo keys are dropped until a real key or -1, which means nothing is pending.
    while (pending != -1 && is_pseudo_key(pending))
        pending = next_pending_key();
    return pending != -1 ? pending : console_getch_translated();
}

}  // namespace

char waypoint_digit_at(const level_pos& where) {
    // Searching upward from 0 makes the lowest number win when several waypoints share a place.
    for (int i = 0; i < num_waypoints; ++i)
        if (travel_cache.waypoints[static_cast<std::size_t>(i)] == where)
            return static_cast<char>('0' + i);
    return 0;
}

int waypoint_count() {
    int count = 0;
    for (const level_pos& waypoint : travel_cache.waypoints)
        count += waypoint.is_valid() ? 1 : 0;
    return count;
}

void rebuild_waypoint_grid() {
    waypoint_grid.init(0);
    const level_id here = current_level_id();
    // Row 0 and column 0 are not searched and keep the 0 from init.
    for (int x = 1; x < hex_array_size; ++x)
        for (int y = 1; y < hex_array_size; ++y)
            waypoint_grid[x][y] = static_cast<unsigned char>(waypoint_digit_at(level_pos(here, coord_def(x, y))));
}

int waypoint_at(int x, int y) {
    if (!level_type_is_dungeon() || x < 0 || x >= hex_array_size || y < 0 || y >= hex_array_size)
        return 0;
    // This is the character code, not the number: waypoint 3 gives '3', which is 51.
    return waypoint_grid[x][y];
}

void list_waypoints() {
    std::string line;
    int on_line = 0;
    for (int i = 0; i < num_waypoints; ++i) {
        const level_pos& waypoint = travel_cache.waypoints[static_cast<std::size_t>(i)];
        if (!waypoint.is_valid())
            continue;
        line += format_to_string("(%d) %-8s", i, waypoint.id.describe(false, true).c_str());
        if (++on_line == waypoints_per_line) {
            mpr(line);
            line.clear();
            on_line = 0;
        }
    }
    // Prints the last, shorter line: with seven waypoints, five were printed in the loop and two
    // remain here.
    if (!line.empty())
        mpr(line);
}

void delete_waypoints() {
    if (waypoint_count() == 0)
        return;
    for (;;) {
        mesclr(false);
        mpr("Existing waypoints:");
        list_waypoints();
        mpr("Delete which waypoint? (* - delete all, Esc - exit) ", MSGCH_PROMPT);
        const int key = read_delete_key();
        if (is_digit_key(key)) {
            level_pos& waypoint = travel_cache.waypoints[static_cast<std::size_t>(key - '0')];
            // A digit without a waypoint ends the dialogue just as Esc does.
            if (!waypoint.is_valid())
                break;
            waypoint.clear();
            rebuild_waypoint_grid();
            // Once the last waypoint is gone there is nothing left to list, so the loop ends with
            // the closing message.
            if (waypoint_count() == 0) {
                say_all_deleted();
                return;
            }
            continue;
        }
        if (key == '*') {
            for (level_pos& each : travel_cache.waypoints)
                each.clear();
            say_all_deleted();
            return;
        }
        break;
    }
    print_canned_message(MSG_OK);
}

void waypoint_command(int x, int y) {
    if (!level_type_is_dungeon()) {
        mpr("Sorry, you can't set a waypoint here.");
        return;
    }
    const coord_def square = x == -1 && y == -1 ? you.grid_pos : coord_def(x, y);
    mesclr(false);
    const bool existing = waypoint_count() > 0;
    if (existing) {
        mpr("Existing waypoints:");
        list_waypoints();
    }
    mpr(format_to_string("Assign waypoint to what number? (0-9%s) ", existing ? ", D - delete waypoint" : ""),
        MSGCH_PROMPT);
    const int typed = read_key_skip_prefix();
    // Capitals are folded to lower case, so D and d both delete.
    const int key = typed >= 'A' && typed <= 'Z' ? typed - 'A' + 'a' : typed;
    // With no waypoints set, d falls through to the digit test and the command ends quietly.
    if (key == 'd' && existing) {
        delete_waypoints();
        return;
    }
    if (!is_digit_key(key))
        return;
    // A digit already in use is moved to the new square without a question, and the rebuild then
    // removes its old mark from the grid.
    travel_cache.waypoints[static_cast<std::size_t>(key - '0')] = level_pos(current_level_id(), square);
    rebuild_waypoint_grid();
}
