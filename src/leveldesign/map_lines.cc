/*
 * Keeps a map as text rows, with its markers, cell colours and pending transforms beside them,
 * until put_on_level moves markers and colours to the level. Rows may be shorter than map_width:
 * glyph_at reads the gap as blanks, and hmirror pads the rows before it reverses them. Mirroring
 * has to carry rows, overlay and marker positions along together, or they would no longer describe
 * the same cells. The edge flags are worked out on demand and reused while solid_edges_known is
 * set. The transforms and markers are raw pointers that the grid owns and deletes, except for
 * markers already handed to the level.
 */
#include "leveldesign/map_lines.h"

#include <algorithm>

#include "core/hex_region.h"
#include "world/level_state.h"
#include "world/map_markers.h"
#include "levelgen/level_colours.h"

std::string orientation_name(int orientation) {
    static const char* const names[] = {"north", "south", "east", "west", "northwest",
                                        "northeast", "southwest", "southeast", "encompass", "float"};
    // The table starts at MAP_NORTH, which is 1, hence the shift: MAP_SOUTHEAST is 8 and reads
    // names[7]. The names must stay in the order of the enum.
    return orientation >= MAP_NORTH && orientation <= MAP_FLOAT ? names[orientation - 1] : "";
}

bool is_solid_glyph(int glyph) { return glyph == 'b' || glyph == 'c' || glyph == 'v' || glyph == 'x'; }

// The members already have their defaults here, so the deletions in the assignment find empty
// lists.
map_lines::map_lines(const map_lines& other) { *this = other; }

map_lines& map_lines::operator=(const map_lines& other) {
    if (this == &other)
        return *this;
    // The old transforms and markers belong to this grid and go first. The other grid's are not
    // taken over, since two owners would delete the same pointers twice.
    delete_transforms();
    delete_markers();
    overlay.reset();
    lines = other.lines;
    map_width = other.map_width;
    solid_north = other.solid_north;
    solid_east = other.solid_east;
    solid_south = other.solid_south;
    solid_west = other.solid_west;
    solid_edges_known = other.solid_edges_known;
    return *this;
}

map_lines::~map_lines() {
    delete_transforms();
    delete_markers();
}

void map_lines::clear() {
    delete_transforms();
    delete_markers();
    lines.clear();
    overlay.reset();
    map_width = 0;
    solid_edges_known = false;
}

void map_lines::append_row(const std::string& row) {
    lines.push_back(row);
    map_width = std::max(map_width, static_cast<int>(row.size()));
}

// The index must not be negative. With 2 rows and index 4, the list grows to 5 rows, and rows 2
// and 3 stay empty.
void map_lines::set_row(int index, const std::string& row) {
    if (index >= height())
        lines.resize(static_cast<std::size_t>(index) + 1);
    lines[static_cast<std::size_t>(index)] = row;
    solid_edges_known = false;
}

bool map_lines::remove_row(int index) {
    if (index < 0 || index >= height())
        return false;
    lines.erase(lines.begin() + index);
    solid_edges_known = false;
    return true;
}

char map_lines::glyph_at(int x, int y) const {
    if (y < 0 || y >= height() || x < 0 || x >= static_cast<int>(lines[y].size()))
        return ' ';
    return lines[y][x];
}

// Cells above, below or left of the grid are ignored. A cell past the end of its row lengthens
// that row with blanks, while map_width stays as it is.
void map_lines::set_glyph(const coord_def& c, int glyph) {
    if (c.y < 0 || c.y >= height() || c.x < 0)
        return;
    std::string& row = lines[c.y];
    if (c.x >= static_cast<int>(row.size()))
        row.resize(c.x + 1, ' ');
    row[c.x] = static_cast<char>(glyph);
}

bool map_lines::is_map_cell(const coord_def& c) const {
    return c.x >= 0 && c.x < map_width && c.y >= 0 && c.y < height() && glyph_at(c) != ' ';
}

coord_def map_lines::first_cell_of(const std::string& glyphs) const {
    for (int y = 0; y < height(); ++y) {
        const std::size_t x = lines[y].find_first_of(glyphs);
        if (x != std::string::npos)
            return coord_def(static_cast<int>(x), y);
    }
    return coord_def(-1, -1);
}

coord_def map_lines::find_first_glyph(int glyph) const {
    for (int y = 0; y < height(); ++y) {
        const std::size_t x = lines[y].find(static_cast<char>(glyph));
        if (x != std::string::npos)
            return coord_def(static_cast<int>(x), y);
    }
    return coord_def(-1, -1);
}

std::vector<coord_def> map_lines::cells_of(int glyph) const {
    std::vector<coord_def> cells;
    for (int y = height() - 1; y >= 0; --y)
        for (int x = static_cast<int>(lines[y].size()) - 1; x >= 0; --x)
            if (lines[y][x] == glyph)
                cells.emplace_back(x, y);
    return cells;
}

// Takes ownership: the marker is deleted with the grid unless put_on_level hands it on first.
void map_lines::add_marker(map_marker* marker) { markers.push_back(marker); }

template <typename Move>
void map_lines::for_each_marker(Move move) {
    for (map_marker* marker : markers)
        move(marker->pos);
}

void map_lines::hmirror() {
    // Without padding, short rows would not mirror about the middle of the map: at width 5, "ab"
    // must become three blanks and "ba".
    pad_rows();
    const int w = map_width;
    for (std::string& row : lines)
        std::reverse(row.begin(), row.end());
    // Stopping at half the width swaps each pair once; going on would swap it back. At width 5,
    // columns 0 and 1 trade with 4 and 3, and column 2 stays.
    if (overlay)
        for (int y = 0; y < overlay->height; ++y)
            for (int x = 0; x < w / 2; ++x)
                std::swap((*overlay)(x, y), (*overlay)(w - 1 - x, y));
    for_each_marker([w](coord_def& pos) { pos.x = w - 1 - pos.x; });
    solid_edges_known = false;
}

// Rows move as a whole, so unlike hmirror this needs no padding.
void map_lines::vmirror() {
    const int h = height();
    std::reverse(lines.begin(), lines.end());
    if (overlay)
        for (int y = 0; y < h / 2; ++y)
            for (int x = 0; x < overlay->width; ++x)
                std::swap((*overlay)(x, y), (*overlay)(x, h - 1 - y));
    for_each_marker([h](coord_def& pos) { pos.y = h - 1 - pos.y; });
    solid_edges_known = false;
}

// Expects the grid to be turned already: w and h are the new size. For a map that was 3 by 2 and
// is now 2 by 3, clockwise takes a marker from (2, 1) to (0, 2), just as rotate moves the glyph
// there.
void map_lines::rotate_marker_positions(bool clockwise) {
    const int w = map_width, h = height();
    for_each_marker([=](coord_def& pos) {
        pos = clockwise ? coord_def(w - 1 - pos.y, pos.x) : coord_def(pos.y, h - 1 - pos.x);
    });
}

void map_lines::compute_solid_edges() {
    if (solid_edges_known)
        return;
    // An edge counts as solid until a glyph disproves it, so a grid without rows or width has four
    // solid edges. A blank, including one read past the end of a short row, makes its edge open.
    solid_north = solid_east = solid_south = solid_west = true;
    const int w = map_width, h = height();
    for (int x = 0; x < w && (solid_north || solid_south); ++x) {
        solid_north = solid_north && is_solid_glyph(glyph_at(x, 0));
        solid_south = solid_south && is_solid_glyph(glyph_at(x, h - 1));
    }
    for (int y = 0; y < h && (solid_west || solid_east); ++y) {
        solid_west = solid_west && is_solid_glyph(glyph_at(0, y));
        solid_east = solid_east && is_solid_glyph(glyph_at(w - 1, y));
    }
    solid_edges_known = true;
}

// A corner orientation needs both of its edges solid; those that touch no particular edge, such as
// MAP_FLOAT, get false.
bool map_lines::edges_solid_for(int orientation) {
    compute_solid_edges();
    switch (orientation) {
    case MAP_NORTH:
        return solid_north;
    case MAP_SOUTH:
        return solid_south;
    case MAP_EAST:
        return solid_east;
    case MAP_WEST:
        return solid_west;
    case MAP_NORTHWEST:
        return solid_north && solid_west;
    case MAP_NORTHEAST:
        return solid_north && solid_east;
    case MAP_SOUTHWEST:
        return solid_south && solid_west;
    case MAP_SOUTHEAST:
        return solid_south && solid_east;
    default:
        return false;
    }
}

std::string map_lines::run_transforms() {
    // The loop walks the list itself, so apply must not add or remove transforms. After an error,
    // the changes made by earlier transforms stay in the grid.
    for (map_transformer* transform : transforms) {
        const std::string error = transform->apply(*this);
        if (!error.empty())
            return error;
    }
    // With the list emptied, a second run has nothing to apply again.
    delete_transforms();
    return "";
}

void map_lines::delete_transforms() {
    for (map_transformer* transform : transforms)
        delete transform;
    transforms.clear();
}

void map_lines::delete_markers() {
    for (map_marker* marker : markers)
        delete marker;
    markers.clear();
}

std::vector<std::string> map_lines::shuffle_texts() const {
    std::vector<std::string> texts;
    for (const map_transformer* transform : transforms)
        if (transform->type() == TT_SHUFFLE)
            texts.push_back(transform->describe());
    return texts;
}

std::vector<std::string> map_lines::subst_texts() const {
    std::vector<std::string> texts;
    for (const map_transformer* transform : transforms)
        if (transform->type() == TT_SUBST)
            texts.push_back(transform->describe());
    return texts;
}

// The range is cut at the end of the list: with 5 cells, first 3 and count 4, cells 3 and 4 are
// written and 2 is returned. apply_nsubst uses that number to find where its next piece starts.
int map_lines::subst_cells(const std::vector<coord_def>& cells, int first, int count, subst_spec& spec) {
    const int total = static_cast<int>(cells.size());
    const int end = count == -1 ? total : std::min(first + count, total);
    int written = 0;
    for (int i = std::max(first, 0); i < end; ++i, ++written)
        set_glyph(cells[i], spec.value());
    return written;
}

void map_lines::put_on_level(const hex_region& region) {
    for (map_marker* marker : markers) {
        // A marker stands on its glyph's cell, wherever the region's turn put that.
        marker->pos = region.to_global(marker->pos).cell;
        // The position must be the global one before this call, as the marker is handed over with
        // it.
        current_level.markers.add(marker);
    }
    // Only the pointers are dropped: the level holds the markers now, and keeping them here would
    // let the destructor delete them.
    markers.clear();
    if (!overlay)
        return;
    // An overlay value of 0 means no colour, and such cells are left as the level has them.
    for (int y = overlay->height - 1; y >= 0; --y)
        for (int x = overlay->width - 1; x >= 0; --x)
            if (const int colour = (*overlay)(x, y))
                set_cell_colour(region.to_global(x, y).cell, colour);
}
