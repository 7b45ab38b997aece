// Maps and run-length coded grids in a chunk, on top of the tag primitives.
#pragma once

#include <type_traits>

#include "core/string_util.h"
#include "save/tag_marshall.h"

// A long count, then each entry's key and value in the map's order.
template <typename Map, typename KeyWriter, typename ValueWriter>
void marshall_map(tag_cursor& th, const Map& map, KeyWriter write_key, ValueWriter write_value) {
    marshall_long(th, static_cast<int>(map.size()));
    for (const auto& [key, value] : map) {
        write_key(th, key);
        write_value(th, value);
    }
}

// Inserts each stored pair into the map as it is (not cleared first). The readers take the
// cursor and a reference to fill.
template <typename Map, typename KeyReader, typename ValueReader>
void unmarshall_map(tag_cursor& th, Map& map, KeyReader read_key, ValueReader read_value) {
    const int count = checked_count(th, unmarshall_long(th), 2, "map entries");
    for (int i = 0; i < count; ++i) {
        typename Map::key_type key{};
        typename Map::mapped_type value{};
        read_key(th, key);
        read_value(th, value);
        map.insert(typename Map::value_type(key, value));
    }
}

// Runs of 1 to 255 equal cells, rows (y) outside and columns (x) inside: a byte run length,
// then the value through write_element (tag cursor, value).
template <typename Grid, typename ElementWriter>
void marshall_grid_rle(tag_cursor& th, ElementWriter write_element, const Grid& grid, int width, int height) {
    int run = 0;
    auto current = grid[0][0];
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (run == 0)
                current = grid[x][y];
            if (grid[x][y] == current && run <= 254) {
                ++run;
                continue;
            }
            marshall_byte(th, run);
            write_element(th, current);
            current = grid[x][y];
            run = 1;
        }
    marshall_byte(th, run);
    write_element(th, current);
}

// read_element (tag cursor) gives a cell's value. A run past the last cell raises
// save_format_error.
template <typename Grid, typename ElementReader>
void unmarshall_grid_rle(tag_cursor& th, ElementReader read_element, Grid& grid, int width, int height) {
    const int cells = width * height;
    for (int i = 0; i < cells;) {
        const int run = unmarshall_byte(th) & 0xFF;
        const auto value = read_element(th);
        if (run > cells - i)
            throw save_format_error(format_to_string("a grid run of %d cells passes the grid's end", run));
        for (int k = 0; k < run; ++k, ++i)
            grid[i % width][i / width] = static_cast<std::remove_cvref_t<decltype(grid[0][0])>>(value);
    }
}
