// Comparing two sight windows cell by cell, for tests that check one way of filling a window
// against another.
#pragma once

#include "view/line_of_sight.h"

inline bool same_window(const sight_window& a, const sight_window& b) {
    for (int x = 0; x < view_window_size; ++x)
        for (int y = 0; y < view_window_size; ++y)
            if (a[x][y] != b[x][y])
                return false;
    return true;
}
