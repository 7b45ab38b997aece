/*
 * Draws the remembered level over the console and runs the key loop that moves a cursor on it. One
 * map_screen holds the state of a call: act_on_key turns a key into a move, a scroll, a cursor
 * jump or an outcome, and level_map_screen applies it and draws again. The chosen cell is the sum
 * of origin and cursor, so code that shifts one must allow for the other. Jump keys search the
 * travel list in travel mode and a spiral around a fixed start otherwise.
 */
#include "view/level_map.h"

#include <cstdio>
#include <string>

#include "world/level_state.h"
#include "game/help_screens.h"
#include "options/option_values.h"
#include "platform/console_host.h"
#include "player/level_description.h"
#include "world/player.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"
#include "ui/keymap.h"
#include "describe/glyph_colours.h"
#include "view/level_map_matches.h"
#include "world/map_memory.h"
#include "view/view_conversions.h"
#include "names/feature_display.h"
#include "names/feature_names.h"
#include "travel/travel_exclusions.h"
#include "travel/travel_pathfind.h"
#include "travel/travel_squares.h"
#include "travel/waypoints.h"

namespace {

constexpr int map_margin = 5;
constexpr int scroll_rows = 20;
constexpr int spiral_radius = 110;
const hex_vec two_rows_down{-1, 2, -1};

int top_row() { return current_options.level_map_title ? 2 : 1; }

hex_vec key_direction(int key) {
    switch (key) {
    case 'y': case 'Y': return hex_dir_northwest;
    case 'u': case 'U': return -hex_dir_southwest;
    case 'h': case 'H': return -hex_dir_east;
    case 'l': case 'L': return hex_dir_east;
    case 'b': case 'B': return hex_dir_southwest;
    case 'n': case 'N': return -hex_dir_northwest;
    default: return hex_zero;
    }
}

bool is_cycle_key(int key) {
    switch (key) {
    case '<': case '>': case '^': case '_': case '\t': case 'X': case 'W': case 'F': case 'I': case '@':
    case '\'': case ';':
        return true;
    default:
        return false;
    }
}

void draw_title(int width) {
    static constexpr int hint_length = 18;  // "(Press ? for help)" as it shows: at the right edge
    console_goto(1, 1);
    console_set_colour(15);
    const std::string place = "Level " + level_description();
    // At width 80 the name is padded or cut to 62 columns and the hint fills the last 18. At 18 or
    // less, pad is 0 and no name is printed.
    const int pad = width - hint_length > 0 ? width - hint_length : 0;
    console_printf("%-*.*s", pad, pad, place.c_str());
    console_set_colour(7);
    console_write_string("(Press ");
    console_set_colour(15);
    console_write_string("?");
    console_set_colour(7);
    console_write_string(" for help)");
}

// The screen state of one call.
struct map_screen {
    hex_pos origin;
    hex_vec cursor;
    coord_def scroll{0, 0};
    bool travel_mode = false;
    std::vector<coord_def> features;
    level_map_cycle cycling;
};

void cycle_to(map_screen& s, int key) {
    const bool backward = key == ';';
    // Both keys become 'I' before the comparison with last_key, so switching between them keeps
    // the count and only turns the direction of a list search.
    if (key == '\'' || key == ';')
        key = 'I';
    // The start is taken at the first jump and kept for the whole call, since the count in
    // spiral_search has meaning only around the same centre.
    if (s.cycling.start.x < 0)
        s.cycling.start = (s.origin + s.cursor).cell;
    if (key != s.cycling.last_key)
        s.cycling.count = 0;
    s.cycling.last_key = key;
    coord_def found;
    const bool moved = s.travel_mode ? cycle_in_list(s.features, key, backward, s.cycling, found)
                                     : spiral_search(key, s.cycling, found);
    if (moved)
        s.cursor = hex_pos(found) - s.origin;
}

// Keeps the cursor off the margins by shifting the origin.
void move_cursor(map_screen& s, const hex_vec& move, int width, int height) {
    const hex_vec n = s.cursor + move;
    const coord_def screen = hex_to_view_offset(n);
    hex_vec shift;
    if (screen.y <= map_margin - 1)
        shift += two_rows_down * ((map_margin - screen.y) / 2);
    else if (screen.y > height - map_margin)
        shift -= two_rows_down * ((screen.y - (height - map_margin)) / 2);
    // Width 80 makes the right limit 75: a cursor at column 77 shifts the origin (77 - 75) / 2 = 1
    // cell east, and one at column 1 shifts it (5 - 1) / 2 = 2 cells west.
    if (screen.x <= map_margin - 1)
        shift -= hex_dir_east * ((map_margin - screen.x) / 2);
    else if (screen.x > width - map_margin)
        shift += hex_dir_east * ((screen.x - (width - map_margin)) / 2);
    s.origin += shift;
    // Taking the shift back out of the cursor keeps origin plus cursor on the same cell.
    s.cursor = n - shift;
}

// True when the cell is chosen and the screen ends.
bool choose(map_screen& s, int& x, int& y) {
    const hex_pos c = s.origin + s.cursor;
    if (!inside_array_margin(c, 0))
        return false;
    // Choosing the player's own cell in travel mode first moves the cursor to the stored travel
    // target; when that is another cell, a second press chooses it.
    if (s.travel_mode && c.cell == you.grid_pos && you.travel_x > 0 && you.travel_y > 0) {
        s.cursor = hex_pos(coord_def(you.travel_x, you.travel_y)) - s.origin;
        return false;
    }
    x = c.cell.x;
    y = c.cell.y;
    return true;
}

// The squares travel offers the cycling keys, the player's altars first.
void refresh_travel_data(map_screen& s) {
    s.features.clear();
    travel_find_route(you.grid_pos, nullptr, &s.features);
    put_own_altars_first(s.features);
}

// A control key's code is the letter's place in the alphabet, E being 5. act_on_key lists the same
// four numbers in a case of its own, so a change here needs one there.
constexpr int ctrl_e = 5;
constexpr int ctrl_f = 6;
constexpr int ctrl_w = 23;
constexpr int ctrl_x = 24;

// Exclusions and waypoints at the cursor's cell; the travel data follows them.
void mark_for_travel(map_screen& s, int key) {
    const coord_def cell = (s.origin + s.cursor).cell;
    switch (key) {
    case 'x': cycle_exclusion_radius(cell); break;
    case ctrl_x: toggle_exclusion(cell); break;
    case ctrl_e: clear_exclusions(); break;
    case ctrl_w: case ctrl_f:
        if (in_bounds(cell))
            waypoint_command(cell.x, cell.y);
        break;
    default: return;
    }
    refresh_travel_data(s);
}

// A waypoint shows its digit where the map has plain floor.
bool shows_waypoint_digit(const coord_def& c, unsigned glyph) {
    const feature_display& floor = feature_display_table[feat::floor];
    return waypoint_at(c.x, c.y) != 0 && (glyph == static_cast<unsigned>(floor.symbol) ||
                                          glyph == static_cast<unsigned>(floor.magic_symbol));
}

enum class key_outcome { go_on, chosen, leave, ignored };

// Writes x and y only when it returns chosen. A step is handed back in move and a scroll is left
// in s.scroll for the loop to apply, while jumps set s.cursor directly.
key_outcome act_on_key(map_screen& s, int key, int& x, int& y, hex_vec& move) {
    const int step = current_options.level_map_cursor_step;
    switch (key) {
    case 'y': case 'u': case 'h': case 'l': case 'b': case 'n':
        move = key_direction(key);
        return key_outcome::go_on;
    case 'Y': case 'U': case 'H': case 'L': case 'B': case 'N':
        move = key_direction(key) * step;
        return key_outcome::go_on;
    case '+': s.scroll = coord_def(0, scroll_rows); return key_outcome::go_on;
    case '-': s.scroll = coord_def(0, -scroll_rows); return key_outcome::go_on;
    case '*': s.scroll = coord_def(scroll_rows, 0); return key_outcome::go_on;
    case '/': s.scroll = coord_def(-scroll_rows, 0); return key_outcome::go_on;
    case '.': case '\r': case 'S':
        if (choose(s, x, y))
            return key_outcome::chosen;
        // choose also returns false after jumping to the travel target, which must count as a
        // handled key. Only a cursor outside the arrays drops through to the outcome of an unknown
        // key.
        if (!inside_array_margin(s.origin + s.cursor, 0))
            break;
        return key_outcome::go_on;
    case 3:  // Ctrl-C
        clear_map_memory(true, true);
        return key_outcome::go_on;
    case '?':
        show_level_map_help();
        // The map's cell rectangle leaves out the last console column, so what the help screen
        // left there has to be cleared here.
        console_clear();
        return key_outcome::go_on;
    case 'x': case 24: case 5: case 23: case 6:
        mark_for_travel(s, key);
        return key_outcome::go_on;
    case console_mouse_move_key:
        return key_outcome::go_on;
    case console_mouse_click_key: {
        const mouse_event event = pop_mouse_event();
        // The same screen-to-cell mapping as the drawing; a click between cells picks none.
        const coord_def offset = event.position - coord_def(1, top_row());
        const coord_def cell = view_offset_is_cell(offset) ? (s.origin + view_offset_to_hex(offset)).cell
                                                           : coord_def(-1, -1);
        if (event.is_left() && in_bounds(cell)) {
            x = cell.x;
            y = cell.y;
            return key_outcome::chosen;
        }
        if (event.is_wheel_away())
            s.scroll = coord_def(0, -step);
        else if (event.is_wheel_toward())
            s.scroll = coord_def(0, step);
        else if (event.is_right() && in_bounds(cell))
            s.cursor = hex_pos(cell) - s.origin;
        return key_outcome::go_on;
    }
    default:
        if (is_cycle_key(key)) {
            cycle_to(s, key);
            return key_outcome::go_on;
        }
        break;
    }
    return s.travel_mode ? key_outcome::leave : key_outcome::ignored;
}

}  // namespace

int level_map_height() { return console_rows() - (current_options.level_map_title ? 1 : 0); }

void draw_level_map(const hex_pos& origin, bool travel_colours) {
    const int height = level_map_height();
    const int width = console_columns();
    const int rows = height < hex_array_size ? height : hex_array_size;
    const int columns = width < hex_array_size ? width : hex_array_size;
    const bool cursor_was_visible = console_cursor_visible();
    console_set_cursor_visible(false);
    if (current_options.level_map_title)
        draw_title(width);
    // The last column is left out: 80 columns in use give 79 cells a row, and row r, column c sits
    // at r * 79 + c.
    std::vector<console_cell> buffer(static_cast<std::size_t>(rows * (columns - 1)));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns - 1; ++c) {
            console_cell& cell = buffer[static_cast<std::size_t>(r * (columns - 1) + c)];
            cell = console_cell{0, 8};
            const coord_def offset(c, r);
            if (!view_offset_is_cell(offset))
                continue;
            const hex_pos p = origin + view_offset_to_hex(offset);
            if (!in_bounds(p))
                continue;
            if (p.cell == you.grid_pos) {
                cell = console_cell{'@', 15};
                continue;
            }
            const map_memory_cell& memory = current_level.map_memory(p.cell);
            cell.character = static_cast<std::uint16_t>(remembered_glyph(memory));
            cell.attribute = remembered_cell_colour(p.cell.x, p.cell.y, current_options.item_colour, travel_colours);
            if (shows_waypoint_digit(p.cell, cell.character))
                cell.character = static_cast<std::uint16_t>(waypoint_at(p.cell.x, p.cell.y));
        }
    }
    const int top = top_row();
    if (columns > 1 && rows > 0)
        console_put_cell_rect(1, top, columns - 1, rows + top - 1, buffer.data());
    console_set_cursor_visible(cursor_was_visible);
}

bool cycle_in_list(const std::vector<coord_def>& features, int key, bool backward, level_map_cycle& state,
                   coord_def& found) {
    std::vector<coord_def> matches;
    for (const coord_def& c : features)
        if (level_map_cell_matches(key, c.x, c.y))
            matches.push_back(c);
    if (matches.empty()) {
        state.count = 0;
        return false;
    }
    const int n = static_cast<int>(matches.size());
    // The count is the 1-based place of the last match. With 3 matches, forward from 3 gives 4 and
    // wraps to 1, and backward from 1 gives 0 and wraps to 3. The range test also catches a count
    // left over from a longer list.
    int pick = backward ? state.count - 1 : state.count + 1;
    if (pick < 1 || pick > n)
        pick = backward ? n : 1;
    state.count = pick;
    found = matches[static_cast<std::size_t>(pick - 1)];
    return true;
}

// Walks afresh from the start on each call and stops at match number count + 1, so a count of 2
// finds the third. Ring r has 6r cells, which makes 36630 steps for 110 rings when nothing
// matches. The start cell itself is not tested.
bool spiral_search(int key, level_map_cycle& state, coord_def& found) {
    const hex_pos start(state.start);
    int seen = 0;
    coord_def first{-1, -1};
    hex_vec q;
    for (;;) {
        // A ring ends on the spoke due east. From there one step northeast enters the next ring,
        // beside its east corner, and the walk goes round until it reaches that corner.
        if (q == hex_dir_east * q.length()) {
            if (q.length() >= spiral_radius)
                break;
            q += -hex_dir_southwest;
        } else {
            hex_vec m(-q.z, -q.y, -q.x);
            m -= hex_dir_northwest.rotated(hex_sextant_of(m));
            q = hex_vec(-m.z, -m.y, -m.x);
        }
        const hex_pos c = start + q;
        if (!in_bounds(c) || !level_map_cell_matches(key, c.cell.x, c.cell.y))
            continue;
        ++seen;
        if (seen == 1)
            first = c.cell;
        if (seen == state.count + 1) {
            state.count = seen;
            found = c.cell;
            return true;
        }
    }
    if (seen == 0)
        return false;
    // The walk ran out before match count + 1, so it wraps: with 3 matches and a count of 3, the
    // first is taken and the count becomes 1.
    state.count = 1;
    found = first;
    return true;
}

void level_map_screen(int& x, int& y, bool travel_mode) {
    const bool cursor_was_visible = console_cursor_visible();
    if (!current_options.use_fake_cursor)
        console_set_cursor_visible(true);
    const int height = level_map_height();
    const int width = console_columns();
    map_screen s;
    s.travel_mode = travel_mode;
    if (travel_mode) {
        update_current_level_info();
        refresh_travel_data(s);
    }
    // Puts the player near the middle: width 80 and height 24 give (19, 11). The x share is a
    // quarter, not a half, because not every screen column holds a cell.
    s.origin = hex_pos(you.grid_pos - coord_def((width - 1) / 4, (height - 1) / 2));
    s.cursor = hex_pos(you.grid_pos) - s.origin;
    console_clear();
    console_set_colour(8);
    bool redraw = true;
    for (;;) {
        hex_vec move;
        if (redraw)
            draw_level_map(s.origin, travel_mode);
        redraw = true;
        const coord_def screen = hex_to_view_offset(s.cursor) + coord_def(1, top_row());
        console_goto(screen.x, screen.y);
        set_mouse_mode(true, false);
        const int key = translate_direction_key(get_key_with_macros(keymap_level_map), keymap_level_map);
        // Turned off before the hang-up test, so that neither way out of the loop leaves mouse
        // mode on.
        set_mouse_mode(false, false);
        // After a hang-up the map is left as Escape leaves it, the cell given unchanged.
        if (console_hung_up())
            break;
        const key_outcome outcome = act_on_key(s, key, x, y, move);
        if (outcome == key_outcome::chosen || outcome == key_outcome::leave)
            break;
        if (outcome == key_outcome::ignored) {
            redraw = false;
            continue;
        }
        // Scrolling shifts only the origin; the cursor keeps its screen place, comes to lie on
        // another cell and skips the margin test below.
        if (s.scroll != coord_def(0, 0)) {
            s.origin = hex_pos(s.origin.cell + s.scroll);
            s.scroll = coord_def(0, 0);
            continue;
        }
        // Needed with a zero move as well: after a jump or a right click the cursor may lie in the
        // margin or beyond the screen, and this shifts the origin to bring it back.
        move_cursor(s, move, width, height);
    }
    s.features.clear();
    console_set_cursor_visible(cursor_was_visible);
}
