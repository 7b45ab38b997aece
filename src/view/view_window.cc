#include "view/view_window.h"

#include <algorithm>

#include "core/global_resets.h"
#include "core/random.h"
#include "describe/tutorial.h"
#include "world/monster.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_senses.h"
#include "world/monster_species.h"
#include "monsters/monster_type_predicates.h"
#include "options/option_values.h"
#include "world/player.h"
#include "player/player_monster_visibility.h"
#include "player/player_species.h"
#include "player/secret_door.h"
#include "world/terrain_features.h"
#include "world/stair_features.h"
#include "ui/console/console.h"
#include "names/feature_display.h"
#include "describe/glyph_colours.h"
#include "describe/glyphs.h"
#include "view/line_of_sight.h"
#include "world/map_memory.h"
#include "view/monster_noticing.h"
#include "view/monster_shouts.h"
#include "view/monsters_in_view.h"
#include "view/ray_set.h"
#include "view/sight_memo.h"
#include "world/sight.h"
#include "view/view_conversions.h"
#include "view/view_drawing.h"
#include "ui/view_geometry.h"

FixedArray<unsigned int, view_window_size, view_window_size> under_objects;

void reset_under_objects() { under_objects.init(0); }

static const global_reset_registration reset_under_objects_registration(
    370, reset_under_objects, {"under_objects"});

namespace {

constexpr int window_centre = view_window_size / 2;
constexpr int shallow_water = 65;
constexpr int deep_water = 62;
constexpr int closed_door = 3;
constexpr int orcish_idol = 7;
constexpr int shop_entrance = 80;
constexpr int cmd_go_downstairs = 1030;
constexpr int mev_disturbed = 1;
constexpr int mev_alert = 3;
constexpr int holiness_natural = 1;
constexpr int shadow_lantern_wield = 50;

// The player's cell and the sight box, read once for a whole redraw: its cells ask them
// hundreds of times, and nothing a redraw does moves either.
struct sight_frame {
    coord_def player;
    coord_def box_min;
    coord_def box_max;

    static sight_frame now() { return {you.grid_pos, view_geometry.sight_box_min, view_geometry.sight_box_max}; }

    bool in_box(const coord_def& c) const {
        return c.x >= box_min.x && c.x <= box_max.x && c.y >= box_min.y && c.y <= box_max.y;
    }
    // The sight-window index of a storage cell, or false when it lies outside the window.
    bool window_index(const coord_def& c, coord_def& w) const {
        w = c - player + coord_def(window_centre, window_centre);
        return w.x >= 0 && w.x < view_window_size && w.y >= 0 && w.y < view_window_size;
    }
    bool in_sight(const coord_def& c) const {
        if (!in_box(c))
            return false;
        if (c == player)
            return true;
        coord_def w;
        return window_index(c, w) && current_level.view_objects(w) != 0;
    }
};

bool window_index(const coord_def& c, coord_def& w) { return sight_frame::now().window_index(c, w); }

bool cell_in_sight(const coord_def& c) { return sight_frame::now().in_sight(c); }

// A secret door shows as the wall beside it.
unsigned shown_object(unsigned entry, const coord_def& c) {
    return entry == FEATURE_SECRET_DOOR ? static_cast<unsigned>(secret_door_appearance(c.x, c.y)) : entry;
}

void save_under(const coord_def& w) {
    if (under_objects(w) == 0)
        under_objects(w) = current_level.view_objects(w);
}

// The top item of a cell into its entry and colour, with the stair and trap brands.
void place_item(const coord_def& c, unsigned& entry, unsigned short& colour) {
    const item_record& item = current_level.items[current_level.item_grid(c)];
    const int feature = current_level.feature_grid(c);
    if (feature_changes_level(feature) && current_options.stair_item_brand) {
        colour |= BRAND_STAIR_ITEM;
    } else if (feature_is_trap(feature) && current_options.trap_item_brand) {
        colour |= BRAND_TRAP_ITEM;
    } else {
        entry = item_display_index(item);
        colour = feature == shallow_water ? 3 : item.colour;
        if (item.link != NO_ITEM)
            colour |= BRAND_HEAP;
    }
}

// The items of the cells within 8 columns and rows of the player that the window shows.
void place_items() {
    // Read once: the stores of the items' entries would otherwise make every cell read the
    // player's cell again.
    const coord_def player = you.grid_pos;
    // The offsets whose cells lie in bounds (2 to 109 both ways), so the inner loop only
    // asks the item grid.
    const auto first_offset = [](int at) { return std::max(-8, 2 - at); };
    const auto last_offset = [](int at) { return std::min(8, hex_array_size - 3 - at); };
    for (int dx = first_offset(player.x); dx <= last_offset(player.x); ++dx) {
        const int x = player.x + dx;
        for (int dy = first_offset(player.y); dy <= last_offset(player.y); ++dy) {
            const int y = player.y + dy;
            if (current_level.item_grid[x][y] == NO_ITEM)
                continue;
            const coord_def w(dx + window_centre, dy + window_centre);
            if (current_level.view_objects(w) != 0)
                place_item(coord_def(x, y), current_level.view_objects(w), current_level.view_colours(w));
        }
    }
}

void place_clouds() {
    int counted = 0;
    for (int i = 0; i < MAX_CLOUDS && counted < current_level.cloud_count; ++i) {
        const cloud_record& cloud = current_level.cloud_table[i];
        if (cloud.type == 0)
            continue;
        ++counted;
        coord_def w;
        if (!see_grid(cloud.x, cloud.y) || !window_index(coord_def(cloud.x, cloud.y), w))
            continue;
        save_under(w);
        current_level.view_objects(w) = DISPLAY_CLOUD;
        current_level.view_colours(w) = cloud_display_colour(cloud.type, cloud.decay);
    }
}

// Asleep or wandering monsters in sight may notice the player.
void let_notice(monsters& monster) {
    if (monster.behaviour != BEH_SLEEP && monster.behaviour != BEH_WANDER)
        return;
    if (!monster_notices_player(monster, 10, false))
        return;
    if (monster.behaviour == BEH_SLEEP && monster_holiness(monster) == holiness_natural &&
        !monster_notices_player(monster, 20, true)) {
        monster_react_event(monster, mev_disturbed, NO_MONSTER, you.grid_pos.x, you.grid_pos.y);
        return;
    }
    monster_react_event(monster, mev_alert, FOE_PLAYER, 0, 0);
    monster_shouts(monster, false);
}

bool shows_when_unseen(const monsters& monster) {
    return monster_flight_mode(monster) == 0 && current_level.feature_grid(monster.pos()) == shallow_water &&
           current_level.cloud_grid(monster.pos()) == NO_CLOUD;
}

// The monster's glyph into the sight window; true when the player sees it.
bool place_monster_glyph(const monsters& monster, const coord_def& w, bool mimic) {
    if (!player_monster_visible(monster)) {
        if (shows_when_unseen(monster)) {
            save_under(w);
            current_level.view_objects(w) = DISPLAY_INVIS_EXPOSED;
            current_level.view_colours(w) = 1;
        }
        return false;
    }
    if (!mimic)
        save_under(w);
    current_level.view_objects(w) = static_cast<unsigned>(DISPLAY_MONSTER_BASE + monster.type);
    current_level.view_colours(w) = monster_glyph_colour(monster);
    return true;
}

void monsters_in_view(bool do_updates) {
    for (int i = 0; i < MAX_MONSTERS; ++i) {
        monsters& monster = current_level.mons[i];
        coord_def w;
        if (monster.type == -1 || !monster_near_foe(monster, FOE_PLAYER) || !window_index(monster.pos(), w))
            continue;
        if (do_updates)
            let_notice(monster);
        // Asked once for both uses: nothing is saved from under a mimic, and none is counted.
        const bool mimic = monster_type_is_mimic(monster.type);
        if (!place_monster_glyph(monster, w, mimic))
            continue;
        if (!monster_is_submerged(monster) && !monster_is_friendly(monster) &&
            !monster_type_flag(monster.type, mf_inanimate) && !mimic)
            monsters_seen_set.insert(i);
        orc_reaction_on_sight(monster, false);
    }
}

// The drawing state of one redraw.
struct view_pass {
    bool remember = false;
    // Read once: drawing never starts a tutorial, so a redraw that begins without one
    // needs no further look.
    bool tutorial = tutorial_active();
    bool interpolate = current_options.hex_interpolate_walls;
    bool clean_map = current_options.clean_map;
    unsigned tint = 0;
    sight_frame frame = sight_frame::now();
};

unsigned view_tint() {
    if (you.flash_colour != 0)
        return you.flash_colour;
    if (you.special_wield == shadow_lantern_wield)
        return 8;
    return you.duration[DURATION_BERSERK] > 0 ? 4 : 0;
}

void raise_tutorial_events(const coord_def& c) {
    const int x = c.x;
    const int y = c.y;
    const int feature = current_level.feature_grid(c);
    if (feature_is_escape_hatch(feature))
        tutorial_event(TUT_SEEN_ESCAPE_HATCH, x, y);
    if (feature_stair_direction(map_memory_object(x, y)) == cmd_go_downstairs)
        tutorial_event(TUT_SEEN_STAIRS, x, y);
    else if (feature_altar_god(feature) != 0)
        tutorial_event(TUT_SEEN_ALTAR, x, y);
    else if (feature == closed_door && see_grid(x, y))
        tutorial_event(TUT_SEEN_DOOR, x, y);
    else if (feature == shop_entrance && see_grid(x, y))
        tutorial_event(TUT_SEEN_SHOP, x, y);
}

view_cell remembered_cell(const coord_def& c) {
    const unsigned short colour =
        current_options.colour_map ? remembered_cell_colour(c.x, c.y, current_options.item_colour, false) : 8;
    return {static_cast<std::uint16_t>(remembered_glyph(c.x, c.y)), colour};
}

void remember_seen(const coord_def& c, unsigned object, unsigned short colour) {
    remember_seen_cell(current_level.map_memory(c), static_cast<unsigned short>(object), colour);
}

view_cell player_cell(const coord_def& c, const coord_def& w, const view_pass& pass) {
    unsigned glyph = 0;
    unsigned short colour = current_level.view_colours(w);
    display_object_glyph(c.x, c.y, current_level.view_objects(w), glyph, &colour, false);
    if (pass.remember)
        remember_seen(c, current_level.view_objects(w), colour);
    unsigned short shown = static_cast<unsigned short>(you.glyph_colour);
    if (you.is_swimming())
        shown = current_level.feature_grid(c) == deep_water ? 1 : 3;
    return {static_cast<std::uint16_t>(you.glyph), shown};
}

// The remembered object under a monster or cloud replaces it in the map with clean_map.
void remember_under(const coord_def& c, const coord_def& w) {
    if (!map_memory_seen(c.x, c.y))
        return;
    unsigned glyph = 0;
    unsigned short colour = 7;
    const unsigned object = shown_object(under_objects(w), c);
    display_object_glyph(0, 0, object, glyph, &colour, false);
    set_map_memory(c.x, c.y, static_cast<unsigned short>(object), colour);
}

// What a redraw reads of a cell before drawing it: where it lies and what the sight window
// shows there. Only the window and the geometry are read, which a redraw never changes, so
// the gap east of the cell can use the same look.
struct cell_look {
    coord_def cell;
    coord_def w;  // the sight-window index, set in the sight box
    bool interior = false;
    bool in_box = false;
    bool seen = false;
    unsigned entry = 0;  // the window entry as shown, set for interior cells in the box
};

// Fills look in place: a redraw looks at every cell, and a look returned by value costs a
// copy each time.
inline void look_at(const coord_def& c, const sight_frame& frame, cell_look& look) {
    look.cell = c;
    look.interior = in_array_interior(c);
    look.in_box = frame.in_box(c);
    look.seen = false;
    look.entry = 0;
    if (!look.in_box)
        return;
    // The window entry is read once, for the sight and the entry both.
    const unsigned object = frame.window_index(c, look.w) ? current_level.view_objects(look.w) : 0;
    look.seen = c == frame.player || object != 0;
    if (look.interior)
        look.entry = shown_object(object, c);
}

// The storage columns of a level row whose cells lie inside the array, in the sight box and
// in the sight window, where a look needs no bounds test; first > last when there are none.
struct fast_columns {
    int first = 1;
    int last = 0;
};

fast_columns fast_columns_of(int y, const sight_frame& frame) {
    const int wy = y - frame.player.y + window_centre;
    if (!in_array_interior(coord_def(1, y)) || y < frame.box_min.y || y > frame.box_max.y || wy < 0 ||
        wy >= view_window_size)
        return {};
    const int window_first = frame.player.x - window_centre;
    return {std::max({1, frame.box_min.x, window_first}),
            std::min({hex_array_size - 2, frame.box_max.x, window_first + view_window_size - 1})};
}

// The look of a cell of the fast columns at window index w, whose window entry is object.
inline void look_in_fast_column(const coord_def& c, const coord_def& w, unsigned object, const sight_frame& frame,
                                cell_look& look) {
    look.cell = c;
    look.interior = true;
    look.in_box = true;
    look.w = w;
    look.seen = object != 0 || c == frame.player;
    look.entry = shown_object(object, c);
}

// look_at, without the bounds tests inside the fast columns.
inline void look_in_row(const coord_def& c, const fast_columns& fast, const sight_frame& frame, cell_look& look) {
    if (c.x < fast.first || c.x > fast.last) {
        look_at(c, frame, look);
        return;
    }
    const coord_def w = c - frame.player + coord_def(window_centre, window_centre);
    look_in_fast_column(c, w, current_level.view_objects(w), frame, look);
}

// A cell of the sight box other than the player's, showing entry.
inline view_cell box_cell(const coord_def& c, const coord_def& w, unsigned entry, const view_pass& pass) {
    unsigned glyph = 0;
    unsigned short colour = current_level.view_colours(w);
    display_object_glyph(c.x, c.y, entry, glyph, &colour, false);
    if (!pass.remember)
        return {static_cast<std::uint16_t>(glyph), colour};
    if (glyph != 0)
        remember_seen(c, entry, colour);
    if (pass.clean_map && under_objects(w) != 0)
        remember_under(c, w);
    if (glyph == 0)
        return remembered_cell(c);
    return {static_cast<std::uint16_t>(glyph), colour};
}

view_cell sight_box_cell(const cell_look& look, const view_pass& pass) {
    if (look.cell == pass.frame.player)
        return player_cell(look.cell, look.w, pass);
    return box_cell(look.cell, look.w, look.entry, pass);
}

view_cell apply_tint(view_cell cell, const coord_def& c, const view_pass& pass) {
    if (pass.tint != 0 && cell.glyph != 0)
        cell.colour = see_grid(c.x, c.y) ? finalise_colour(pass.tint) : 8;
    return cell;
}

view_cell grid_cell(const cell_look& look, const view_pass& pass) {
    if (pass.tutorial && tutorial_active() && in_bounds(look.cell) && look.seen)
        raise_tutorial_events(look.cell);
    if (!look.interior)
        return {0, 8};
    const view_cell cell = look.in_box ? sight_box_cell(look, pass) : remembered_cell(look.cell);
    return apply_tint(cell, look.cell, pass);
}

// What one side of a gap holds: the object and whether the cell is in sight.
struct gap_side {
    coord_def cell;
    unsigned object = 0;
    bool seen = false;
};

// The remembered object is read only here, once the cell itself has been drawn and remembered.
bool gap_side_of(const cell_look& look, gap_side& side) {
    side.cell = look.cell;
    if (!look.interior)
        return false;
    side.seen = look.seen;
    side.object = side.seen ? look.entry : map_memory_object(side.cell.x, side.cell.y);
    return side.object != 0 && side.object <= 210 && feature_is_solid(static_cast<int>(side.object));
}

bool gap_partner(unsigned object) { return object == closed_door || object == orcish_idol || object > 11; }

view_cell copied_gap(const gap_side& side, const view_pass& pass) {
    view_cell cell;
    if (side.seen) {
        coord_def w;
        pass.frame.window_index(side.cell, w);
        unsigned glyph = 0;
        unsigned short colour = current_level.view_colours(w);
        display_object_glyph(side.cell.x, side.cell.y, side.object, glyph, &colour, false);
        cell = {static_cast<std::uint16_t>(glyph), colour};
    } else {
        cell = {static_cast<std::uint16_t>(remembered_glyph(side.cell.x, side.cell.y)), 8};
    }
    return apply_tint(cell, side.cell, pass);
}

// The gap between the cell of left_look and the one east of it.
view_cell gap_cell(const cell_look& left_look, const fast_columns& fast, const view_pass& pass) {
    gap_side left;
    if (!gap_side_of(left_look, left))
        return {0, 0};
    cell_look right_look;
    look_in_row(left_look.cell + coord_def(1, 0), fast, pass.frame, right_look);
    gap_side right;
    if (!gap_side_of(right_look, right))
        return {0, 0};
    const bool left_partner = gap_partner(left.object);
    const bool right_partner = gap_partner(right.object);
    if (left_partner && right_partner)
        return {0, 0};
    if (left_partner)
        return copied_gap(right, pass);
    if (right_partner)
        return copied_gap(left, pass);
    return copied_gap(left.object < right.object ? right : left, pass);
}

// Draws the cell into out; true when it shows a monster, whose east gap is blank (gap_side_of
// takes no object above 210), so that the gap needs no look. Most cells of a crowded view
// show a monster, which asks for none of the look either.
bool draw_cell(const coord_def& cell, const fast_columns& fast, const view_pass& pass, cell_look& look, view_cell& out) {
    if (!pass.tutorial && cell.x >= fast.first && cell.x <= fast.last && cell != pass.frame.player) {
        const coord_def w = cell - pass.frame.player + coord_def(window_centre, window_centre);
        const unsigned object = current_level.view_objects(w);
        if (object >= NUM_FEATURE_DISPLAY) {
            out = apply_tint(box_cell(cell, w, object, pass), cell, pass);
            return true;
        }
        // A feature there is drawn as grid_cell would, its look kept for the gap east of it.
        look_in_fast_column(cell, w, object, pass.frame, look);
        out = apply_tint(box_cell(cell, w, look.entry, pass), cell, pass);
        return false;
    }
    look_in_row(cell, fast, pass.frame, look);
    out = grid_cell(look, pass);
    return false;
}

constexpr console_cell blank_cell{' ', 0};

// The console's cell for a composed one: glyph 0 shows blank.
inline console_cell shown_cell(const view_cell& cell) {
    return {cell.glyph == 0 ? static_cast<std::uint16_t>(' ') : cell.glyph, cell.colour};
}

// One row of the view from its first column: cells and gaps alternate, and the cells lie in
// one level row, each one column east of the cell before.
void compose_row(coord_def cell, bool starts_with_cell, int width, console_cell* out, const view_pass& pass) {
    const fast_columns fast = fast_columns_of(cell.y, pass.frame);
    // The cell just drawn, or the one off the view's edge left of a leading gap.
    cell_look last;
    int col = 0;
    if (!starts_with_cell) {
        look_in_row(cell, fast, pass.frame, last);
        *out++ = shown_cell(pass.interpolate ? gap_cell(last, fast, pass) : view_cell{0, 0});
        ++cell.x;
        ++col;
    }
    for (; col < width; col += 2, ++cell.x) {
        view_cell drawn;
        const bool blank_gap = draw_cell(cell, fast, pass, last, drawn);
        *out++ = shown_cell(drawn);
        if (col + 1 == width)
            break;
        // Without interpolation a gap is blank and needs no look.
        *out++ = !pass.interpolate || blank_gap ? blank_cell : shown_cell(gap_cell(last, fast, pass));
    }
}

void compose_view(const view_pass& pass) {
    const coord_def origin = view_geometry.view_origin;
    const coord_def size = view_geometry.view_size;
    console_cell* out = view_geometry.screen_buffer.cells();
    for (int row = 0; row < size.y; ++row, out += size.x) {
        // The cell at or left of the row's start is converted, the rest are counted on from it.
        const coord_def start = origin + coord_def(0, row);
        const bool starts_with_cell = view_is_cell(start);
        const coord_def cell = view_to_grid(starts_with_cell ? start : start - coord_def(1, 0)).cell;
        compose_row(cell, starts_with_cell, size.x, out, pass);
    }
}

void write_view() {
    const coord_def origin = view_geometry.view_origin;
    const coord_def size = view_geometry.view_size;
    console_put_cell_rect(origin.x, origin.y, origin.x + size.x - 1, origin.y + size.y - 1,
                          view_geometry.screen_buffer.cells());
}

}  // namespace

unsigned short cloud_display_colour(int type, int decay) {
    switch (type) {
    case 1:
    case 3: {
        const bool flame = type == 1;
        const unsigned short dark = flame ? 4 : 1;
        const unsigned short middle = flame ? 12 : 9;
        const unsigned short bright = flame ? 14 : 15;
        if (decay <= 20)
            return dark;
        if (decay <= 40)
            return middle;
        if (one_chance_in(4))
            return dark;
        return one_chance_in(4) ? middle : bright;
    }
    case 2: return 2;
    case 4: return one_chance_in(3) ? 10 : 2;
    case 6: return 9;
    case 7: return 5;
    case 9:
    case 10: return 8;
    case 11: return 63;
    default: return 7;
    }
}

void draw_view_window(bool draw, bool do_updates) {
    const hex_pos player(you.grid_pos);
    if (!(view_geometry.last_player_pos == player))
        view_follow_player(view_geometry, player, false);
    precompute_rays();
    view_sight_memo.calc(current_level.view_objects, current_level.feature_grid, player);
    current_level.view_colours.init(7);
    under_objects.init(0);
    place_items();
    place_clouds();
    monsters_in_view(do_updates);
    if (!draw)
        return;
    cursor_guard hidden(false);
    view_pass pass;
    pass.remember = not_labyrinth_or_abyss();
    pass.tint = view_tint();
    if (view_geometry.screen_buffer.size() !=
        static_cast<std::size_t>(view_geometry.view_size.x) * static_cast<std::size_t>(view_geometry.view_size.y))
        view_geometry.screen_buffer.resize(view_geometry.view_size.x, view_geometry.view_size.y);
    compose_view(pass);
    you.flash_colour = 0;
    if (you.auto_move.mode() < 0 && current_options.travel_delay == -1)
        return;
    you.last_view_update = you.num_turns;
    write_view();
}

bool redraw_view_if_stale() {
    if (you.last_view_update >= you.num_turns)
        return false;
    draw_view_window(true, false);
    return true;
}

void redraw_view_cell(const coord_def& cell) {
    coord_def w;
    if (cell == you.grid_pos || !in_array_interior(cell) || !window_index(cell, w))
        return;
    unsigned entry = static_cast<unsigned>(current_level.feature_grid(cell));
    unsigned short colour = 0;
    if (current_level.item_grid(cell) != NO_ITEM)
        place_item(cell, entry, colour);
    if (current_level.cloud_grid(cell) != NO_CLOUD) {
        const cloud_record& cloud = current_level.cloud_table[current_level.cloud_grid(cell)];
        entry = DISPLAY_CLOUD;
        colour = cloud_display_colour(cloud.type, cloud.decay);
    }
    const monsters* monster = monster_at(cell);
    if (monster && monster->is_alive()) {
        if (player_monster_visible(*monster)) {
            entry = static_cast<unsigned>(DISPLAY_MONSTER_BASE + monster->type);
            colour = monster_glyph_colour(*monster);
        } else if (shows_when_unseen(*monster)) {
            entry = DISPLAY_INVIS_EXPOSED;
            colour = 1;
        }
    }
    current_level.view_objects(w) = entry;
    current_level.view_colours(w) = colour;
    if (entry == 0)
        return;
    unsigned glyph = 0;
    display_object_glyph(cell.x, cell.y, shown_object(entry, cell), glyph, &colour, false);
    const unsigned tint = view_tint();
    const coord_def screen = grid_to_view(cell);
    console_goto(screen.x, screen.y);
    console_set_colour(tint != 0 ? finalise_colour(tint) : colour);
    console_putch(static_cast<int>(glyph));
    console_flush();
}

unsigned view_cell_glyph(int x, int y) {
    const coord_def c(x, y);
    coord_def w;
    if (!cell_in_sight(c) || !window_index(c, w))
        return remembered_glyph(x, y);
    unsigned glyph = 0;
    display_object_glyph(x, y, shown_object(current_level.view_objects(w), c), glyph, nullptr, false);
    return glyph;
}
