// Sets of cells on the hexagonal map (discs, rings, rectangles and hexagonal shapes) in fixed orders.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "core/hex_geometry.h"

// The six local steps of a hexagonal region, counter-clockwise from east of its unturned frame.
// The perimeter walk turns through this table.
inline constexpr std::array<coord_def, 6> hex_axial_steps{{
    {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1},
}};

// Every offset within distance radius of a centre: 3r(r + 1) + 1 of them, none when radius < 0.
class hex_disc {
public:
    class iterator {
    public:
        using value_type = hex_vec;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::forward_iterator_tag;

        int r = 0;
        int a = 0;
        int b = 0;

        constexpr iterator() = default;
        constexpr iterator(int r_, int a_, int b_) : r(r_), a(a_), b(b_) {}

        constexpr hex_vec operator*() const { return hex_vec(a, b); }
        // Column by column: a from -r to r, b upward within the column.
        constexpr iterator& operator++() {
            ++b;
            if (b > r || a + b > r) {
                ++a;
                b = -r > -r - a ? -r : -r - a;
            }
            return *this;
        }
        constexpr iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        constexpr bool operator==(const iterator& o) const {
            return r == o.r && a == o.a && b == o.b;
        }
    };

    int radius = 0;

    constexpr explicit hex_disc(int r) : radius(r) {}

    // A negative radius would never reach the end; it is the empty disc.
    constexpr iterator begin() const { return radius < 0 ? end() : iterator(radius, -radius, 0); }
    constexpr iterator end() const { return iterator(radius, radius + 1, -radius); }
};

// The offsets at exactly distance radius, walked clockwise from a start offset back to it.
class hex_ring {
public:
    class iterator {
    public:
        using value_type = hex_vec;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::forward_iterator_tag;

        int r = 0;
        hex_vec offset;
        bool at_start = false;

        constexpr iterator() = default;
        constexpr iterator(int r_, const hex_vec& offset_, bool at_start_)
            : r(r_), offset(offset_), at_start(at_start_) {}

        constexpr hex_vec operator*() const { return offset; }
        constexpr iterator& operator++() {
            if (r == 1)
                hex_rotate(offset, -1);
            else if (r > 1)
                offset -= hex_dir_northwest.rotated(hex_sextant_of(offset));
            at_start = false;
            return *this;
        }
        constexpr iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        constexpr bool operator==(const iterator& o) const {
            return r == o.r && offset == o.offset && at_start == o.at_start;
        }
    };

    int radius = 0;
    int start = 0;

    // Starts at east turned by start sixths.
    constexpr hex_ring(int r, int start_) : radius(r), start(start_) {}
    // Starts at east turned by the direction's sextant less one.
    constexpr hex_ring(int r, const hex_vec& direction)
        : radius(r), start((hex_sextant_of(direction) - 1) % 6) {}

    // A ring of negative radius has no offsets.
    constexpr iterator begin() const {
        return radius < 0 ? end() : iterator(radius, first_offset(), true);
    }
    constexpr iterator end() const { return iterator(radius, first_offset(), false); }

private:
    constexpr hex_vec first_offset() const { return (hex_dir_east * radius).rotated(start); }
};

// A rectangle of storage cells (orientation -1) or a hexagonal shape in its own frame, turned
// by orientation sixths. Local (a, b) of a hexagonal shape is origin + (a, b, -a - b) turned;
// its local z is -a - b, bounded by zmin and zmax unless zmin is 0.
struct hex_region {
    coord_def origin{-1, -1};
    coord_def size;
    int orientation = -1;
    int zmin = 0;
    int zmax = 0;

    class iterator;
    class perimeter_iterator;

    hex_region() = default;
    hex_region(int x, int y, int w, int h, int orientation_, int zmin_ = 0, int zmax_ = 0)
        : origin(x, y), size(w, h), orientation(orientation_), zmin(zmin_), zmax(zmax_) {}
    hex_region(const hex_pos& origin_, int w, int h, int orientation_, int zmin_ = 0,
               int zmax_ = 0)
        : hex_region(origin_.cell.x, origin_.cell.y, w, h, orientation_, zmin_, zmax_) {}
    hex_region(const hex_pos& origin_, const coord_def& size_, int orientation_, int zmin_ = 0,
               int zmax_ = 0)
        : hex_region(origin_.cell.x, origin_.cell.y, size_.x, size_.y, orientation_, zmin_,
                     zmax_) {}

    // Exactly the cells within distance r of centre.
    static hex_region hexagon(const hex_pos& centre, int r);
    // The local cells with a, b >= 0 and a + b <= n.
    static hex_region triangle(const hex_pos& corner, int n, int orientation);
    // Storage cells (x1, y1) to (x2, y2), corners included.
    static hex_region rectangle(int x1, int y1, int x2, int y2);

    bool is_rectangle() const { return orientation == -1; }

    coord_def to_local(const hex_pos& p) const;
    hex_pos to_global(int a, int b) const;
    hex_pos to_global(const coord_def& local) const { return to_global(local.x, local.y); }
    hex_pos far_corner() const { return to_global(size.x - 1, size.y - 1); }

    bool contains_local(const coord_def& local) const;
    bool contains(const hex_pos& p) const;
    bool contains_inner(const hex_pos& p) const;

    // Each side moved inward by m cells; a negative m grows the region.
    hex_region shrunk(int m) const;

    iterator begin() const;
    iterator end() const;
    perimeter_iterator perimeter_begin() const;
    perimeter_iterator perimeter_end() const;

private:
    // The members of column a run from b = column_first to column_last.
    bool column_has_members(int a) const;
    int column_first(int a) const;
    int column_last(int a) const;
    // The first member at column a or after it; the end cell when there is none.
    coord_def first_member_from(int a) const;
    coord_def perimeter_start() const;
};

// Walks the local cells, a outer and b inner; dereferencing gives the local cell.
class hex_region::iterator {
public:
    using value_type = coord_def;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::input_iterator_tag;
    using iterator_concept = std::forward_iterator_tag;

    coord_def local;
    hex_region region;

    iterator() = default;
    iterator(const coord_def& local_, const hex_region& region_)
        : local(local_), region(region_) {}

    coord_def operator*() const { return local; }
    iterator& operator++();
    iterator operator++(int) {
        iterator old = *this;
        ++*this;
        return old;
    }
    bool operator==(const iterator& o) const { return local == o.local; }
};

// Walks the rim: a hexagonal shape counter-clockwise with the region on the left, a
// rectangle clockwise along its first row first; it ends back at the start cell, and
// every walk ends.
class hex_region::perimeter_iterator {
public:
    using value_type = coord_def;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::input_iterator_tag;
    using iterator_concept = std::forward_iterator_tag;

    coord_def local;
    hex_region region;
    coord_def step{1, 0};
    bool at_start = false;
    // Steps taken; bounds the walk of a region whose rim cannot lead back to the start.
    long long steps = 0;

    perimeter_iterator() = default;
    perimeter_iterator(const coord_def& local_, const hex_region& region_, bool at_start_)
        : local(local_), region(region_), at_start(at_start_) {}

    coord_def operator*() const { return local; }
    perimeter_iterator& operator++();
    perimeter_iterator operator++(int) {
        perimeter_iterator old = *this;
        ++*this;
        return old;
    }
    // The step is not compared.
    bool operator==(const perimeter_iterator& o) const {
        return local == o.local && at_start == o.at_start;
    }

    // The current step in level cube coordinates; zero when it is not a local direction.
    hex_vec direction() const;
};
