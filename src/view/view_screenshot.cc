// The view as plain text for the character dump.
#include <algorithm>
#include <string>
#include <vector>

#include "world/level_state.h"
#include "world/player.h"
#include "player/secret_door.h"
#include "names/feature_display.h"
#include "view/view_conversions.h"
#include "ui/view_geometry.h"
#include "view/view_window.h"

namespace {

bool printable(unsigned glyph) { return glyph >= 32 && glyph < 127; }

// Gaps between hex cells, cells outside the level and cells without a glyph become spaces, so the
// rows keep their full width and the columns line up.
char screenshot_char(const coord_def& s) {
    if (!view_is_cell(s))
        return ' ';
    const coord_def c = view_to_grid(s).cell;
    if (!in_array_interior(c))
        return ' ';
    unsigned glyph;
    if (!view_geometry.in_sight_box(c))
        glyph = remembered_glyph(c.x, c.y);
    else
        glyph = c == you.grid_pos ? static_cast<unsigned>(you.glyph) : view_cell_glyph(c.x, c.y);
    if (glyph == 0)
        return ' ';
    // A glyph outside 32 to 126 falls back to the symbol of the cell's terrain, and to a space if
    // that is not printable either.
    if (!printable(glyph)) {
        int feature = current_level.feature_grid(c);
        // Takes the door's outward appearance, so the dump does not give it away.
        if (feature == FEATURE_SECRET_DOOR)
            feature = secret_door_appearance(c.x, c.y);
        glyph = static_cast<unsigned>(feature_display_table[feature].symbol);
        if (!printable(glyph))
            return ' ';
    }
    return static_cast<char>(glyph);
}

std::vector<std::string> screenshot_rows() {
    std::vector<std::string> rows;
    const coord_def origin = view_geometry.view_origin;
    for (int row = 0; row < view_geometry.view_size.y; ++row) {
        std::string line;
        for (int col = 0; col < view_geometry.view_size.x; ++col)
            line += screenshot_char(origin + coord_def(col, row));
        rows.push_back(line);
    }
    return rows;
}

// Cuts blank rows above and below, and the left margin that the other rows share. From "  #.  "
// and "   @ " left is 2, giving "#." and " @"; a blank row between them stays as an empty line.
std::string trimmed_block(std::vector<std::string> rows) {
    std::size_t first = rows.size();
    std::size_t last = 0;
    std::size_t left = std::string::npos;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto start = rows[i].find_first_not_of(' ');
        if (start == std::string::npos)
            continue;
        first = std::min(first, i);
        last = i;
        left = std::min(left, start);
    }
    // No row had a character other than a space, so first was never lowered.
    if (first == rows.size())
        return "";
    std::string text;
    for (std::size_t i = first; i <= last; ++i) {
        std::string& row = rows[i];
        row.erase(row.find_last_not_of(' ') == std::string::npos ? 0 : row.find_last_not_of(' ') + 1);
        text += (row.size() > left ? row.substr(left) : std::string()) + "\n";
    }
    return text;
}

}  // namespace

std::string view_screenshot() {
    // The display table is rebuilt after each change of current_symbols, since it holds symbols
    // taken from that set; without the second rebuild the game would go on drawing from the ASCII
    // table.
    const FixedArray1D<unsigned, NUM_SYMBOLS> saved = current_symbols;
    load_charset_symbols(CSET_ASCII);
    build_feature_display_table();
    const std::string text = trimmed_block(screenshot_rows());
    current_symbols = saved;
    build_feature_display_table();
    return text;
}
