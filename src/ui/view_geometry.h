// The screen layout: where the map view, the status panel and the message area lie for
// the current console size, and the last mouse position the console reported.
#pragma once

#include <cstdint>
#include <vector>

#include "core/hex_geometry.h"
#include "platform/console_host.h"

// One screen cell of the map view: a glyph and its colour.
struct view_cell {
    std::uint16_t glyph = ' ';
    std::uint16_t colour = 0;
};

// The map view's cells as the console takes them, row by row, sized with the view window.
class view_buffer {
public:
    void resize(int width, int height) {
        block.assign(static_cast<std::size_t>(width > 0 ? width : 0) * (height > 0 ? height : 0), console_cell{});
    }
    console_cell* cells() { return block.data(); }
    const console_cell* cells() const { return block.data(); }
    std::size_t size() const { return block.size(); }

private:
    std::vector<console_cell> block;
};

// Positions are 1-based screen cells (column, row).
struct screen_layout {
    coord_def terminal_size{80, 24};
    coord_def view_origin{1, 1};
    coord_def view_size{33, 17};
    coord_def panel_origin{40, 1};
    coord_def panel_size{41, 17};
    coord_def message_origin{1, 18};
    coord_def message_size{80, 7};
    view_buffer screen_buffer;
    hex_pos view_centre;
    coord_def view_half_size{16, 8};
    coord_def sight_box_min;
    coord_def sight_box_max;
    coord_def mouse_pos;
    hex_pos last_player_pos;

    // The screen position at which view_centre is drawn.
    coord_def screen_centre() const { return view_origin + view_half_size; }
    bool in_view_window(const coord_def& s) const {
        return s.x >= view_origin.x && s.x < view_origin.x + view_size.x && s.y >= view_origin.y &&
               s.y < view_origin.y + view_size.y;
    }
    bool in_sight_box(const coord_def& c) const {
        return c.x >= sight_box_min.x && c.x <= sight_box_max.x && c.y >= sight_box_min.y &&
               c.y <= sight_box_max.y;
    }
};

extern screen_layout view_geometry;

// A screen offset (dx, dy) from the screen centre: east is two columns right, north-east
// one column right and one row up.
coord_def hex_to_view_offset(const hex_vec& v);
// Screen position (1-based column, row) of a cell in the current layout.
coord_def grid_to_view(const hex_pos& p);
coord_def grid_to_view(const coord_def& cell);
// The 80 by 24 layout of the start, before the console size is known.
void reset_view_geometry();

// Computes the layout from the console size. Below 80 by 24 before the game has started
// the program ends with exit code 1.
void init_view_geometry(screen_layout& geometry);

// After a change of the console size: clears the redraw request, lets the console resize
// itself (or recomputes the layout), and with redraw draws everything again.
void on_console_resize(bool redraw);

// Keeps the view on the player at p: with force or a locked axis the view centres on p;
// otherwise it scrolls once p comes within the scroll margins of the edge. Also moves the
// sight box round p and remembers p.
void view_follow_player(screen_layout& geometry, const hex_pos& p, bool force);
