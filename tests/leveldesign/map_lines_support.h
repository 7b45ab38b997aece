// A glyph grid built from its rows, for the map line tests.
#pragma once

#include <initializer_list>

#include "leveldesign/map_lines.h"

inline map_lines grid_of(std::initializer_list<const char*> rows) {
    map_lines map;
    for (const char* row : rows)
        map.append_row(row);
    return map;
}
