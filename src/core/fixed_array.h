// Fixed-size grids and arrays: elements inline, copied element by element, indices checked
// by assertions that the release build compiles out.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "core/hex_geometry.h"

template <typename T, int N>
class FixedArray1D {
public:
    using value_type = T;

    FixedArray1D() = default;

    // The int tables of lengths 6, 17 and 30 are built this way.
    explicit FixedArray1D(const T& value) {
        if constexpr (std::is_trivially_copyable_v<T>)
            std::memset(static_cast<void*>(data_), 0, sizeof(data_));
        init(value);
    }

    void init(const T& value) {
        for (int i = 0; i < N; ++i)
            data_[i] = value;
    }

    T& operator[](int i) {
        assert(i >= 0 && i < N);
        return data_[i];
    }
    const T& operator[](int i) const {
        assert(i >= 0 && i < N);
        return data_[i];
    }

    static constexpr int size() { return N; }
    T* begin() { return data_; }
    T* end() { return data_ + N; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + N; }

private:
    T data_[N];
};

// Element (x, y) is row x, position y: position x*Y + y of the whole block.
template <typename T, int X, int Y>
class FixedArray {
public:
    using value_type = T;
    using row_type = FixedArray1D<T, Y>;

    void init(const T& value) {
        for (int x = 0; x < X; ++x)
            rows_[x].init(value);
    }

    row_type& operator[](int x) {
        assert(x >= 0 && x < X);
        return rows_[x];
    }
    const row_type& operator[](int x) const {
        assert(x >= 0 && x < X);
        return rows_[x];
    }

    T& operator()(const coord_def& c) { return (*this)[c.x][c.y]; }
    const T& operator()(const coord_def& c) const { return (*this)[c.x][c.y]; }

    // Uses the stored storage cell, never recomputed from the cube.
    T& operator()(const hex_pos& p) { return (*this)[p.cell.x][p.cell.y]; }
    const T& operator()(const hex_pos& p) const { return (*this)[p.cell.x][p.cell.y]; }

    static constexpr int width() { return X; }
    static constexpr int height() { return Y; }

private:
    row_type rows_[X];
};
