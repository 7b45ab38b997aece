/*
 * Turns the ray set's per-ray masks into a table by cell. The distinct ray cells are sorted by
 * distance, the nodes on each get consecutive new numbers, and the masks are then translated from
 * the old numbers to the new. The old number k indexes los_nodes and the 32-bit masks; the new
 * number n holds only for the 64-bit words built here, so the two must not be mixed.
 */
#include "view/sight_cells.h"

#include <algorithm>
#include <stdexcept>

#include "view/ray_set.h"

namespace {

bool test_bit(const los_bit_set& set, int k) { return (set[k / 32] >> (k % 32)) & 1u; }

// Bits first to last of one word, both included.
std::uint64_t bit_span(int first, int last) {
    // With first 3 and last 5 the left mask keeps bits 0 to 5 and the right one bits 3 to 63,
    // which leaves bits 3 to 5. Both arguments must be 0 to 63 to keep the shifts defined.
    return (~std::uint64_t{0} >> (63 - last)) & (~std::uint64_t{0} << first);
}

std::vector<hex_vec> ray_cells_nearest_first() {
    std::vector<hex_vec> cells;
    for (const hex_vec& v : ray_cells)
        if (std::find(cells.begin(), cells.end(), v) == cells.end())
            cells.push_back(v);
    if (cells.size() > static_cast<std::size_t>(sight_cell_limit))
        throw std::length_error("the ray set outgrew the sight cells");
    std::stable_sort(cells.begin(), cells.end(),
                     [](const hex_vec& a, const hex_vec& b) { return a.length() < b.length(); });
    return cells;
}

// Gives the cell's nodes the numbers from next on and marks them.
void number_nodes_on(sight_cell& cell, const hex_vec& v, std::vector<int>& number, int& next) {
    const int first = next;
    for (std::size_t k = 0; k < los_nodes.size(); ++k)
        if (los_nodes[k] == v)
            number[k] = next++;
    // A cell without nodes keeps low and high at 0, so sight_cell_open is false for it whatever is
    // dead.
    if (next == first)
        return;
    const int last = next - 1;
    // At most 64 adjacent bits touch at most two words, which is all a sight_cell can name.
    if (last - first >= 64 || last >= 64 * sight_words)
        throw std::length_error("the ray set outgrew the sight cells' words");
    // Numbers 60 to 69, for example, give word 0 with bits 60 to 63 in low and next_word 1 with
    // bits 0 to 5 in high.
    cell.word = first / 64;
    cell.next_word = last / 64;
    if (cell.word == cell.next_word) {
        cell.low = bit_span(first % 64, last % 64);
    } else {
        cell.low = bit_span(first % 64, 63);
        cell.high = bit_span(0, last % 64);
    }
}

void mark_hidden_nodes(sight_cell& cell, const hex_vec& v, const std::vector<int>& number) {
    const los_bit_set& mask = los_block_masks[los_mask_index(v.x, v.y)];
    for (std::size_t k = 0; k < los_nodes.size(); ++k) {
        if (!test_bit(mask, static_cast<int>(k)))
            continue;
        const int n = number[k];
        cell.hides[n / 64] |= std::uint64_t{1} << (n % 64);
    }
}

std::vector<sight_cell> build_sight_cells() {
    precompute_rays();
    const std::vector<hex_vec> where = ray_cells_nearest_first();
    std::vector<sight_cell> cells(where.size());
    std::vector<int> number(los_nodes.size(), -1);
    // Numbering runs over all cells before any mask is translated, because a cell can hide nodes
    // on cells that are numbered after it.
    int next = 0;
    for (std::size_t i = 0; i < where.size(); ++i) {
        for (int s = 0; s < 6; ++s)
            cells[i].turned[s] = where[i].rotated(s);
        cells[i].length = where[i].length();
        number_nodes_on(cells[i], where[i], number, next);
    }
    // Every node lies on a ray cell, so each has its number now.
    for (std::size_t i = 0; i < where.size(); ++i)
        mark_hidden_nodes(cells[i], where[i], number);
    return cells;
}

}  // namespace

const std::vector<sight_cell>& sight_cells() {
    static const std::vector<sight_cell> cells = build_sight_cells();
    return cells;
}
