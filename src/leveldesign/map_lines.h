// The glyph grid of one map: its rows, the transformations its Lua code asked for, the
// markers they placed and an optional grid of cell colours.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/hex_geometry.h"
#include "leveldesign/int_grid.h"
#include "leveldesign/map_transformers.h"

class map_marker;
struct hex_region;

// A map's orientation, with its level-design names.
enum map_orientation : int {
    MAP_MINIVAULT = -1,
    MAP_NONE = 0,
    MAP_NORTH = 1,
    MAP_SOUTH = 2,
    MAP_EAST = 3,
    MAP_WEST = 4,
    MAP_NORTHWEST = 5,
    MAP_NORTHEAST = 6,
    MAP_SOUTHWEST = 7,
    MAP_SOUTHEAST = 8,
    MAP_ENCOMPASS = 9,
    MAP_FLOAT = 10,
};

// "north" ... "float"; the empty text for -1, 0 and any other value.
std::string orientation_name(int orientation);

// "b", "c", "v" and "x".
bool is_solid_glyph(int glyph);

// Glyphs are read as blanks past the end of a row that has not been padded yet.
class map_lines {
public:
    map_lines() = default;
    // A copy has the rows, width and edge flags; no transforms, markers or overlay.
    map_lines(const map_lines& other);
    map_lines& operator=(const map_lines& other);
    ~map_lines();

    void append_row(const std::string& row);
    // Row index becomes the text, empty rows added up to it first; the width stays.
    void set_row(int index, const std::string& row);
    // False when the index is outside the rows.
    bool remove_row(int index);
    int width() const { return map_width; }
    int height() const { return static_cast<int>(lines.size()); }
    const std::vector<std::string>& rows() const { return lines; }

    // A blank outside the grid or past the end of its row.
    char glyph_at(int x, int y) const;
    char glyph_at(const coord_def& c) const { return glyph_at(c.x, c.y); }
    // Inside the grid and not a blank.
    bool is_map_cell(const coord_def& c) const;
    // Reading order; (-1, -1) when none of the glyphs is there.
    coord_def first_cell_of(const std::string& glyphs) const;
    // From the bottom row up, each row from right to left.
    std::vector<coord_def> cells_of(int glyph) const;
    // The first row holding the glyph, at its first column there; (-1, -1) when none.
    coord_def find_first_glyph(int glyph) const;

    void add_marker(map_marker* marker);
    const std::vector<map_marker*>& marker_list() const { return markers; }

    void hmirror();
    void vmirror();
    // A quarter turn: clockwise (x, y) goes to (H - 1 - y, x). Pads the rows first.
    void rotate(bool clockwise);
    void rotate_marker_positions(bool clockwise);
    void pad_rows(char fill = ' ');

    void compute_solid_edges();
    bool edges_solid_for(int orientation);

    // Applies the transforms in order; the first error text stops the run and leaves the
    // list whole. When all succeed they are deleted.
    std::string run_transforms();
    void delete_transforms();
    void delete_markers();
    const std::vector<map_transformer*>& transform_list() const { return transforms; }

    // Each returns the empty text or the error text; nothing is added on an error.
    std::string add_subst(const std::string& text);
    std::string add_nsubst(const std::string& text);
    std::string add_colour(const std::string& text);
    std::string add_shuffle(const std::string& text);
    std::string add_marker_spec(const std::string& text);
    // The first equal spec; nothing for a text that does not parse.
    void remove_subst(const std::string& text);
    void remove_shuffle(const std::string& text);
    // From the last to the first, every transform of the type.
    void remove_transforms_of_type(int type);
    void remove_shuffles() { remove_transforms_of_type(TT_SHUFFLE); }
    void remove_substs() { remove_transforms_of_type(TT_SUBST); }
    void remove_nsubsts() { remove_transforms_of_type(TT_NSUBST); }
    void remove_colours() { remove_transforms_of_type(TT_COLOUR); }

    std::vector<std::string> shuffle_texts() const;
    std::vector<std::string> subst_texts() const;

    // Writes one draw of the spec into cells first to first + count (count -1: all after
    // first); the number written.
    int subst_cells(const std::vector<coord_def>& cells, int first, int count, subst_spec& spec);

    void apply_subst(subst_spec& spec);
    void apply_nsubst(nsubst_spec& spec);
    void apply_colour(colour_spec& spec);
    void apply_shuffle(const std::string& text);

    // Hands the markers, moved by the region's origin, to the level, and paints the overlay.
    void put_on_level(const hex_region& region);

    // Deletes transforms and markers, empties the rows and drops the overlay.
    void clear();

    const int_grid* colour_overlay() const { return overlay.get(); }
    bool solid_north = false, solid_east = false, solid_south = false, solid_west = false;

private:
    void add_transform(map_transformer* transform) { transforms.push_back(transform); }
    std::string parse_nsubst_piece(const std::string& piece, std::vector<subst_spec>& specs) const;
    template <typename Move>
    void for_each_marker(Move move);
    void set_glyph(const coord_def& c, int glyph);
    static std::string shuffle_text(std::string text);
    static std::string block_shuffle(const std::string& text);
    static std::string check_shuffle(std::string& text);

    std::vector<map_transformer*> transforms;
    std::vector<map_marker*> markers;
    std::vector<std::string> lines;
    std::unique_ptr<int_grid> overlay;
    int map_width = 0;
    bool solid_edges_known = false;
};
