// The ray set regrouped by cell for the line of sight: every cell that the rays of a sextant
// cross, with the nodes that lie on it and the nodes it hides, in 64-bit words.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/hex_geometry.h"

// Room for the ray set's nodes (373), renumbered so that the nodes of one cell are adjacent bits.
constexpr int sight_words = 6;
using sight_bits = std::array<std::uint64_t, sight_words>;

// Room for the distinct ray cells (55).
constexpr int sight_cell_limit = 64;

struct sight_cell {
    // The cell of sextant 0 turned into sextant i.
    std::array<hex_vec, 6> turned;
    int length = 0;
    // The nodes on the cell: the bits low of word and high of next_word (high is 0 when they
    // fit in one word).
    int word = 0;
    int next_word = 0;
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    // The nodes whose rays cross the cell before reaching them.
    sight_bits hides{};
};

// One entry per distinct ray cell, nearest first. Built from the ray set on first use (running
// precompute_rays) and kept until exit.
const std::vector<sight_cell>& sight_cells();

// Some node on the cell is not in dead.
inline bool sight_cell_open(const sight_cell& cell, const sight_bits& dead) {
    return ((cell.low & ~dead[cell.word]) | (cell.high & ~dead[cell.next_word])) != 0;
}
