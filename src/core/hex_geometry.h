// Storage cells, cube coordinates of the hexagonal map and the geometry between them.
#pragma once

#include <iosfwd>

// The level arrays are hex_array_size square; the playable hexagon has radius hex_map_radius
// round storage cell (55, 55).
inline constexpr int hex_array_size = 112;
inline constexpr int hex_map_radius = 55;

struct hex_pos;

// A cell of the 112 by 112 level arrays (column x, row y; row 0 is the top), or a storage offset.
struct coord_def {
    int x = 0;
    int y = 0;

    constexpr coord_def() = default;
    constexpr coord_def(int x_, int y_) : x(x_), y(y_) {}
    // The storage cell of a hexagonal position, computed from its cube.
    constexpr explicit coord_def(const hex_pos& p);

    constexpr hex_pos to_hex_pos() const;

    constexpr coord_def& operator+=(const coord_def& o) { x += o.x; y += o.y; return *this; }
    constexpr coord_def& operator-=(const coord_def& o) { x -= o.x; y -= o.y; return *this; }
    constexpr coord_def& operator-=(int n) { x -= n; y -= n; return *this; }
    constexpr coord_def& operator/=(int n) { x /= n; y /= n; return *this; }

    constexpr coord_def operator+(const coord_def& o) const { return coord_def(*this) += o; }
    constexpr coord_def operator-(const coord_def& o) const { return coord_def(*this) -= o; }
    constexpr coord_def operator-(int n) const { return coord_def(*this) -= n; }
    constexpr coord_def operator/(int n) const { return coord_def(*this) /= n; }
    constexpr coord_def operator-() const { return coord_def() - *this; }

    constexpr bool operator==(const coord_def& o) const { return x == o.x && y == o.y; }
    constexpr bool operator<(const coord_def& o) const { return x < o.x || (x == o.x && y < o.y); }

    constexpr int squared_length() const { return x * x + y * y; }
    constexpr int chebyshev_length() const {
        const int ax = x < 0 ? -x : x;
        const int ay = y < 0 ? -y : y;
        return ax > ay ? ax : ay;
    }
};

// A displacement or direction in cube coordinates; valid vectors have x + y + z = 0.
// East is (1, 0, -1); a positive y points up the screen, toward row 0.
struct hex_vec {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr hex_vec() = default;
    constexpr hex_vec(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}
    constexpr hex_vec(int a, int b) : x(a), y(b), z(-a - b) {}

    constexpr hex_vec& operator+=(const hex_vec& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr hex_vec& operator-=(const hex_vec& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr hex_vec& operator*=(int n) { x *= n; y *= n; z *= n; return *this; }
    constexpr hex_vec& operator/=(int n) { x /= n; y /= n; z /= n; return *this; }
    constexpr void negate() { x = -x; y = -y; z = -z; }

    constexpr hex_vec operator+(const hex_vec& o) const { return hex_vec(*this) += o; }
    constexpr hex_vec operator-(const hex_vec& o) const { return hex_vec(*this) -= o; }
    constexpr hex_vec operator*(int n) const { return hex_vec(*this) *= n; }
    constexpr hex_vec operator/(int n) const { return hex_vec(*this) /= n; }
    constexpr hex_vec operator-() const { return hex_vec() - *this; }

    constexpr bool operator==(const hex_vec& o) const { return x == o.x && y == o.y && z == o.z; }

    // The hexagonal distance of the offset.
    constexpr int length() const {
        const int ax = x < 0 ? -x : x;
        const int ay = y < 0 ? -y : y;
        const int az = z < 0 ? -z : z;
        const int m = ax > ay ? ax : ay;
        return m > az ? m : az;
    }
    // Squared straight-line length in cell spacings; exact because the sum of squares is even.
    constexpr int squared_length() const { return (x * x + y * y + z * z) / 2; }
    constexpr int dot(const hex_vec& o) const { return x * o.x + y * o.y + z * o.z; }
    constexpr hex_vec rotated(int n) const;

    // Reflections for the line-of-sight code.
    constexpr void swap_yz() { const int t = y; y = z; z = t; }
    constexpr void swap_xz() { const int t = x; x = z; z = t; }
    constexpr void swap_xy() { const int t = x; x = y; y = t; }
    constexpr void reflect_xz() { swap_xz(); negate(); }
    constexpr void reflect_xy() { swap_xy(); negate(); }

    // The storage offset of the vector, without the centre.
    constexpr coord_def to_offset() const { return coord_def(x + y / 2, -y); }
};

// One cell in both systems: cube relative to level_centre, and its storage cell.
// Every change of cube recomputes cell; equality compares cube only.
struct hex_pos {
    hex_vec cube;
    coord_def cell{hex_map_radius, hex_map_radius};

    constexpr hex_pos() = default;
    constexpr explicit hex_pos(const coord_def& c) : cube(cube_of(c)), cell(c) {}
    // From a storage cell.
    constexpr hex_pos(int x, int y) : hex_pos(coord_def(x, y)) {}
    // From cube coordinates.
    constexpr hex_pos(int x, int y, int z) : cube(x, y, z), cell(cell_of(cube)) {}

    constexpr hex_pos& operator+=(const hex_vec& v) { cube += v; cell = cell_of(cube); return *this; }
    constexpr hex_pos& operator-=(const hex_vec& v) { cube -= v; cell = cell_of(cube); return *this; }
    constexpr hex_pos operator+(const hex_vec& v) const { return hex_pos(*this) += v; }
    constexpr hex_pos operator-(const hex_vec& v) const { return hex_pos(*this) -= v; }
    constexpr hex_vec operator-(const hex_pos& o) const { return cube - o.cube; }

    constexpr bool operator==(const hex_pos& o) const { return cube == o.cube; }

    constexpr coord_def to_coord() const { return cell_of(cube); }
    constexpr int distance(const hex_pos& o) const { return (cube - o.cube).length(); }

private:
    // Truncating division: rows 54, 55 and 56 share column shift 0.
    static constexpr hex_vec cube_of(const coord_def& c) {
        const int d = c.y - hex_map_radius;
        const int x = c.x + d / 2 - hex_map_radius;
        // z is what x + y + z = 0 leaves, so the remainder of the half row is never worked out.
        return hex_vec(x, -d, d - x);
    }
    static constexpr coord_def cell_of(const hex_vec& v) {
        return coord_def(v.x + v.y / 2 + hex_map_radius, hex_map_radius - v.y);
    }
};

constexpr coord_def::coord_def(const hex_pos& p) : coord_def(p.to_coord()) {}

// (hex_pos(c) + v).cell without the cube's round trip: the column moves by v.x and by the
// change of the truncated half of the cube row.
constexpr coord_def hex_cell_plus(const coord_def& c, const hex_vec& v) {
    const int row = hex_map_radius - c.y;
    return coord_def(c.x + v.x + (row + v.y) / 2 - row / 2, c.y - v.y);
}
constexpr hex_pos coord_def::to_hex_pos() const { return hex_pos(*this); }

inline constexpr hex_vec hex_dir_east{1, 0, -1};
inline constexpr hex_vec hex_dir_northwest{-1, 1, 0};
inline constexpr hex_vec hex_dir_southwest{0, -1, 1};
inline constexpr hex_vec hex_zero{0, 0, 0};
inline constexpr hex_pos level_centre{0, 0, 0};

// Turns v by n sixths of a turn, counter-clockwise.
constexpr void hex_rotate(hex_vec& v, int n) {
    n %= 6;
    if (n < 0)
        n += 6;
    // A sixth turn is (-y, -z, -x); each case is that applied n times.
    switch (n) {
    case 1: v = hex_vec(-v.y, -v.z, -v.x); break;
    case 2: v = hex_vec(v.z, v.x, v.y); break;
    case 3: v = hex_vec(-v.x, -v.y, -v.z); break;
    case 4: v = hex_vec(v.y, v.z, v.x); break;
    case 5: v = hex_vec(-v.z, -v.x, -v.y); break;
    default: break;
    }
}

constexpr hex_vec hex_vec::rotated(int n) const {
    hex_vec v = *this;
    hex_rotate(v, n);
    return v;
}

// Sextant k runs from just after east turned by k to east turned by k + 1, included;
// east itself is in sextant 5, the zero vector in sextant 0.
constexpr int hex_sextant_of(const hex_vec& v) {
    if (v.x >= 0 && v.y > 0)
        return 0;
    if (v.z <= 0 && v.x < 0)
        return 1;
    if (v.y >= 0 && v.z > 0)
        return 2;
    if (v.x <= 0 && v.y < 0)
        return 3;
    if (v.z >= 0 && v.x > 0)
        return 4;
    if (v.y <= 0 && v.z < 0)
        return 5;
    return 0;
}

// The unit first step from the origin toward v; a tie between two axes takes one coin flip.
hex_vec hex_step_toward(const hex_vec& v);

// v lies on one of the six axes (or is zero). Draws a random number on a tie, like hex_step_toward.
bool hex_is_straight(const hex_vec& v);

constexpr int hex_distance(int x1, int y1, int x2, int y2) {
    return hex_pos(x1, y1).distance(hex_pos(x2, y2));
}
constexpr int hex_distance(const coord_def& a, const coord_def& b) {
    return hex_distance(a.x, a.y, b.x, b.y);
}
constexpr int hex_distance_sq(int x1, int y1, int x2, int y2) {
    return (hex_pos(x1, y1) - hex_pos(x2, y2)).squared_length();
}

// The storage square round a cell, itself included: two of its corners are two hex steps away.
constexpr bool cells_adjacent(int x1, int y1, int x2, int y2) {
    const int dx = x1 - x2;
    const int dy = y1 - y2;
    return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

constexpr bool inside_array_margin(int x, int y, int m) {
    return m <= x && x < hex_array_size - m && m <= y && y < hex_array_size - m;
}
constexpr bool inside_array_margin(const hex_pos& p, int m) {
    return inside_array_margin(p.cell.x, p.cell.y, m);
}

constexpr bool in_bounds(int x, int y) { return inside_array_margin(x, y, 2); }
constexpr bool in_bounds(const coord_def& c) { return in_bounds(c.x, c.y); }
constexpr bool in_bounds(const hex_pos& p) { return inside_array_margin(p, 2); }

constexpr bool in_array_interior(int x, int y) { return inside_array_margin(x, y, 1); }
constexpr bool in_array_interior(const coord_def& c) { return in_array_interior(c.x, c.y); }
constexpr bool in_array_interior(const hex_pos& p) { return inside_array_margin(p, 1); }

// Within 55 - hex_margin of level_centre and, when array_margin >= 1, that far inside the arrays.
constexpr bool in_map_hexagon(const hex_pos& p, int hex_margin, int array_margin) {
    if ((p - level_centre).length() > hex_map_radius - hex_margin)
        return false;
    return array_margin < 1 || inside_array_margin(p, array_margin);
}

std::ostream& operator<<(std::ostream& os, const coord_def& c);
std::ostream& operator<<(std::ostream& os, const hex_vec& v);
std::ostream& operator<<(std::ostream& os, const hex_pos& p);
