// The operations of the glyph grid that rewrite its glyphs or colours: substitutions,
// colourings, shuffles, rotation and padding.
#include <algorithm>

#include "core/random.h"
#include "core/string_util.h"
#include "core/text_helpers.h"
#include "leveldesign/map_lines.h"

namespace {

// Swaps each position from the second on with one drawn at or before it.
template <typename T>
void shuffle_in_place(std::vector<T>& items) {
    // Position i draws from 0 to i, itself included, so an item may stay where it is; a list of
    // one item or none draws nothing.
    for (int i = 1; i < static_cast<int>(items.size()); ++i)
        std::swap(items[i], items[random2(i + 1)]);
}

}  // namespace

void map_lines::pad_rows(char fill) {
    for (std::string& row : lines)
        if (static_cast<int>(row.size()) < map_width)
            row.resize(map_width, fill);
}

// Builds the turned grid beside the old one, then swaps it in. In a map 3 wide and 2 high,
// clockwise takes (2, 1) to (0, 2), and the result is 2 wide and 3 high.
void map_lines::rotate(bool clockwise) {
    // The loop below indexes the full width of every row, so short rows must be filled first.
    pad_rows();
    const int w = map_width, h = height();
    std::vector<std::string> turned(w, std::string(h, ' '));
    std::unique_ptr<int_grid> turned_overlay = overlay ? std::make_unique<int_grid>(h, w) : nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const coord_def to = clockwise ? coord_def(h - 1 - y, x) : coord_def(y, w - 1 - x);
            turned[to.y][to.x] = lines[y][x];
            if (turned_overlay)
                (*turned_overlay)(to.x, to.y) = (*overlay)(x, y);
        }
    lines.swap(turned);
    overlay = std::move(turned_overlay);
    // The new width must be in place before the markers turn, because rotate_marker_positions
    // computes with the size after the turn.
    map_width = h;
    rotate_marker_positions(clockwise);
    solid_edges_known = false;
}

// The spec is asked again for each matching cell. The single pass means that a written glyph equal
// to the key is not replaced a second time.
void map_lines::apply_subst(subst_spec& spec) {
    for (std::string& row : lines)
        for (char& glyph : row)
            if (glyph == spec.key)
                glyph = static_cast<char>(spec.value());
}

// Deals the matching cells out to the pieces in shuffled order. With 5 cells and pieces whose
// keys, used here as counts, are 2 and -1, the first takes cells 0 and 1 and the second takes
// cells 2 to 4. Cells that no piece reaches keep their glyph.
void map_lines::apply_nsubst(nsubst_spec& spec) {
    std::vector<coord_def> cells;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < static_cast<int>(lines[y].size()); ++x)
            if (lines[y][x] == spec.key)
                cells.emplace_back(x, y);
    shuffle_in_place(cells);
    int p = 0;
    for (subst_spec& piece : spec.pieces) {
        if (p >= static_cast<int>(cells.size()))
            break;
        p += subst_cells(cells, p, piece.key, piece);
    }
}

void map_lines::apply_colour(colour_spec& spec) {
    if (!overlay)
        overlay = std::make_unique<int_grid>(map_width, height());
    // The overlay keeps the size it was created with, so cells of rows added since then are
    // skipped.
    for (int y = 0; y < height() && y < overlay->height; ++y)
        for (int x = 0; x < static_cast<int>(lines[y].size()) && x < overlay->width; ++x)
            if (lines[y][x] == spec.key)
                (*overlay)(x, y) = spec.value();
}

// A glyph is replaced by the one at the same position in the shuffled text. If "abc" comes out as
// "cab", then a becomes c, b becomes a and c becomes b over the whole map, from one draw.
void map_lines::apply_shuffle(const std::string& shuffle) {
    // Empty blocks are dropped first, so that the positions of the text and of its
    // shuffled form line up.
    const std::vector<std::string> blocks = split_string("/", shuffle);
    const std::string text = shuffle.find('/') == std::string::npos
                                 ? shuffle
                                 : join_with_separators(blocks.begin(), blocks.end(), "/", "/");
    const std::string shuffled = shuffle_text(text);
    if (text.empty() || shuffled.size() != text.size())
        return;
    for (std::string& row : lines)
        for (char& glyph : row) {
            const std::size_t p = text.find(glyph);
            if (p != std::string::npos)
                glyph = shuffled[p];
        }
}

std::string map_lines::shuffle_text(std::string text) {
    if (text.find('/') != std::string::npos)
        return block_shuffle(text);
    std::string result;
    while (!text.empty()) {
        const int at = random2(static_cast<int>(text.size()));
        result += text[at];
        text.erase(at, 1);
    }
    return result;
}

std::string map_lines::block_shuffle(const std::string& text) {
    std::vector<std::string> blocks = split_string("/", text);
    shuffle_in_place(blocks);
    return join_with_separators(blocks.begin(), blocks.end(), "/", "/");
}

void map_lines::remove_transforms_of_type(int type) {
    // Going backwards, an erase shifts only entries that were already looked at.
    for (int i = static_cast<int>(transforms.size()) - 1; i >= 0; --i)
        if (transforms[i]->type() == type) {
            delete transforms[i];
            transforms.erase(transforms.begin() + i);
        }
}
