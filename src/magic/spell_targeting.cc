/*
 * Asks the player for a spell's target and runs a spell's effect over groups of cells. The
 * targeting half hands the choice to hooks in game_state and, once a target is valid, copies it
 * into a bolt that starts at the player. The area half calls a spell_cell_callback for each chosen
 * cell and adds up its results, so a sum of 0 usually means that nothing was affected.
 */
#include "magic/spell_targeting.h"

#include <array>

#include "combat/bolt.h"
#include "core/game_state.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "monsters/current_target_report.h"
#include "player/canned_messages.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/target_result.h"

namespace {

constexpr int aim_direction_only = 2;
constexpr int aim_at_enemies = 1;
constexpr int visible_block_radius = 8;
// The centre and its six neighbours.
constexpr int neighbourhood_cells = 7;

// Cells beside the edge of the arrays have neighbours outside them, which no callback may see.
int call_inside(spell_cell_callback callback, const coord_def& cell, int power, int extra) {
    // A skipped cell adds 0 to the sum, just like a cell where the callback did nothing.
    if (!inside_array_margin(cell.x, cell.y, 0))
        return 0;
    return callback(cell.x, cell.y, power, extra);
}

coord_def offset_cell(int x, int y, const hex_vec& offset) { return (hex_pos(x, y) + offset).cell; }

bool holds_someone(const coord_def& cell) {
    return current_level.monster_grid[cell.x][cell.y] != NO_MONSTER || cell == you.grid_pos;
}

}  // namespace

// The target is marked as cancelled before the hook runs, so with no hook set, or one that leaves
// it alone, the caller sees a cancelled choice and not stale values.
bool run_targeting(target_result& target, int mode, int restriction, bool needs_path, const char* prompt) {
    target.valid = false;
    target.cancelled = true;
    if (game_state.choose_target_hook)
        game_state.choose_target_hook(target, mode, restriction, false, needs_path, prompt);
    return target.valid;
}

// Starts from the player's own cell, which is also the answer when no hook is set.
coord_def choose_cell_on_level_map() {
    int x = you.grid_pos.x;
    int y = you.grid_pos.y;
    if (game_state.level_map_choice_hook)
        game_state.level_map_choice_hook(x, y);
    redraw_everything();
    return coord_def(x, y);
}

// The beam is changed only after a valid choice; on a cancel it keeps its old contents and the
// caller gets false.
bool ask_spell_target(target_result& target, bolt& beam, int mode, int restriction, bool needs_path,
                      const char* prompt) {
    if (mode != aim_direction_only)
        show_current_target();
    run_targeting(target, mode, restriction, needs_path, prompt);
    if (!target.valid) {
        print_canned_message(MSG_OK);
        return false;
    }
    set_bolt_target(beam, target);
    beam.source_x = you.grid_pos.x;
    beam.source_y = you.grid_pos.y;
    return true;
}

int apply_within_radius(spell_cell_callback callback, int x, int y, int power, int radius, int extra) {
    int sum = 0;
    for (const hex_vec offset : hex_disc(radius))
        sum += call_inside(callback, offset_cell(x, y, offset), power, extra);
    return sum;
}

int apply_to_ring_around(spell_cell_callback callback, int x, int y, int power) {
    int sum = 0;
    for (const hex_vec offset : hex_ring(1, 0))
        sum += call_inside(callback, offset_cell(x, y, offset), power, 0);
    return sum;
}

int apply_to_square_and_ring(spell_cell_callback callback, int x, int y, int power) {
    const int centre = call_inside(callback, coord_def(x, y), power, 0);
    return centre + apply_to_ring_around(callback, x, y, power);
}

// The two shortcuts call back on empty cells too, while the sampling below takes just cells that
// hold a monster or the player.
int apply_to_random_neighbours(spell_cell_callback callback, int x, int y, bool exclude_centre, int power,
                               int count) {
    if (count < 1)
        return 0;
    if (count >= 9 && !exclude_centre)
        return apply_to_square_and_ring(callback, x, y, power);
    if (count >= 8 && exclude_centre)
        return apply_to_ring_around(callback, x, y, power);
    // A uniform sample of count among the occupied cells, kept in the order they were met.
    std::array<coord_def, neighbourhood_cells> chosen{};
    // Counts the occupied cells met so far. With count 2, a third one gets in with chance 2/3 and
    // replaces either slot, so each of the three is kept with chance 2/3.
    int seen = 0;
    for (const hex_vec offset : hex_disc(1)) {
        if (exclude_centre && offset == hex_vec())
            continue;
        const coord_def cell = offset_cell(x, y, offset);
        if (!inside_array_margin(cell.x, cell.y, 0) || !holds_someone(cell))
            continue;
        ++seen;
        if (seen <= count)
            chosen[seen - 1] = cell;
        else if (random2(seen) < count)
            chosen[random2(count)] = cell;
    }
    // The callbacks run after the sampling is finished, so what they do to monsters can't alter
    // the choice.
    int sum = 0;
    for (int i = 0; i < seen && i < count; ++i)
        sum += callback(chosen[i].x, chosen[i].y, power, 0);
    return sum;
}

int apply_to_visible_squares(spell_cell_callback callback, int power) {
    int sum = 0;
    // A copy, so the 17 by 17 block stays put even if a callback moves the player.
    const coord_def centre = you.grid_pos;
    for (int x = centre.x - visible_block_radius; x <= centre.x + visible_block_radius; ++x)
        for (int y = centre.y - visible_block_radius; y <= centre.y + visible_block_radius; ++y)
            if (see_grid(x, y))
                sum += callback(x, y, power, 0);
    return sum;
}

// Returns -1 on a cancel, which callers must keep apart from 0, a cast without effect.
int apply_to_chosen_neighbour(spell_cell_callback callback, int power) {
    mpr("Which direction? [ESC to cancel]", MSGCH_PROMPT);
    target_result target;
    run_targeting(target, aim_direction_only, aim_at_enemies, true, nullptr);
    if (!target.valid) {
        print_canned_message(MSG_OK);
        return -1;
    }
    const coord_def cell = offset_cell(you.grid_pos.x, you.grid_pos.y, target.direction);
    const int result = callback(cell.x, cell.y, power, 1);
    if (result == 0)
        print_canned_message(MSG_NOTHING_HAPPENS);
    return result;
}
