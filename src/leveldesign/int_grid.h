// A width by height grid of ints, element (x, y) at x + y * width: a map's colour overlay.
#pragma once

#include <vector>

struct int_grid {
    int_grid(int width_, int height_, int fill = 0)
        : width(width_ > 0 ? width_ : 0), height(height_ > 0 ? height_ : 0), data(width * height, fill) {}

    int& operator()(int x, int y) { return data[x + y * width]; }
    int operator()(int x, int y) const { return data[x + y * width]; }
    int size() const { return width * height; }

    int width;
    int height;
    std::vector<int> data;
};
