// Hexagonal regions: membership, local frames, insetting and the two walks over their cells.
#include "core/hex_region.h"

#include <algorithm>

hex_region hex_region::hexagon(const hex_pos& centre, int r) {
    const hex_pos origin = centre - hex_dir_east * r - hex_vec(0, 1, -1) * r;
    return hex_region(origin, 2 * r + 1, 2 * r + 1, 0, -3 * r, -r);
}

hex_region hex_region::triangle(const hex_pos& corner, int n, int orientation) {
    return hex_region(corner, n + 1, n + 1, orientation, -n, 0);
}

hex_region hex_region::rectangle(int x1, int y1, int x2, int y2) {
    return hex_region(x1, y1, x2 - x1 + 1, y2 - y1 + 1, -1);
}

coord_def hex_region::to_local(const hex_pos& p) const {
    if (is_rectangle())
        return p.cell - origin;
    const hex_vec v = (p - hex_pos(origin)).rotated(-orientation);
    return coord_def(v.x, v.y);
}

hex_pos hex_region::to_global(int a, int b) const {
    if (is_rectangle())
        return hex_pos(origin + coord_def(a, b));
    return hex_pos(origin) + hex_vec(a, b).rotated(orientation);
}

bool hex_region::contains_local(const coord_def& local) const {
    const int a = local.x;
    const int b = local.y;
    if (a < 0 || a >= size.x || b < 0 || b >= size.y)
        return false;
    if (zmin == 0)
        return true;
    const int z = -a - b;
    return zmin <= z && z <= zmax;
}

bool hex_region::contains(const hex_pos& p) const {
    if (is_rectangle()) {
        return origin.x <= p.cell.x && p.cell.x < origin.x + size.x && origin.y <= p.cell.y
            && p.cell.y < origin.y + size.y;
    }
    return contains_local(to_local(p));
}

bool hex_region::contains_inner(const hex_pos& p) const {
    if (is_rectangle()) {
        return origin.x < p.cell.x && p.cell.x < origin.x + size.x - 1 && origin.y < p.cell.y
            && p.cell.y < origin.y + size.y - 1;
    }
    const coord_def l = to_local(p);
    if (l.x < 1 || l.x >= size.x - 1 || l.y < 1 || l.y >= size.y - 1)
        return false;
    if (zmin == 0)
        return true;
    const int z = -l.x - l.y;
    return zmin < z && z < zmax;
}

hex_region hex_region::shrunk(int m) const {
    if (is_rectangle())
        return hex_region(origin.x + m, origin.y + m, size.x - 2 * m, size.y - 2 * m, -1);

    hex_region r = *this;
    r.origin = (hex_pos(origin) + hex_vec(m, m).rotated(orientation)).cell;
    r.size = coord_def(std::max(0, size.x - 2 * m), std::max(0, size.y - 2 * m));
    if (zmin == 0)
        return r;
    // Moving the corner by (m, m) shifts local z by 2m; each z side then moves m further in.
    r.zmin = zmin + 3 * m;
    r.zmax = zmax + m;
    if (r.zmin == 0) {
        // The bound a + b <= 0 leaves at most local (0, 0); a zmin of 0 would mean no bound.
        const bool corner_kept = r.zmax >= 0;
        r.size = corner_kept ? coord_def(std::min(r.size.x, 1), std::min(r.size.y, 1))
                             : coord_def(0, 0);
        r.zmax = 0;
    }
    return r;
}

bool hex_region::column_has_members(int a) const {
    return a >= 0 && a < size.x && column_first(a) <= column_last(a);
}

int hex_region::column_first(int a) const {
    return zmin == 0 ? 0 : std::max(0, -zmax - a);
}

int hex_region::column_last(int a) const {
    return zmin == 0 ? size.y - 1 : std::min(size.y - 1, -zmin - a);
}

// Columns before 1 - zmax - h have no members; past the first column with members, a column
// without any means none follow (the z bounds only tighten as a grows).
coord_def hex_region::first_member_from(int a) const {
    if (zmin != 0)
        a = std::max(a, 1 - zmax - size.y);
    if (!column_has_members(a))
        return end().local;
    return coord_def(a, column_first(a));
}

hex_region::iterator hex_region::begin() const {
    return iterator(first_member_from(0), *this);
}

// Never a member: past the last column, or a column where the z bound leaves no b >= 0.
hex_region::iterator hex_region::end() const {
    if (zmin == 0)
        return iterator(coord_def(size.x, 0), *this);
    const int a = std::min(size.x, 1 - zmin);
    return iterator(coord_def(a, std::max(0, -zmax - a)), *this);
}

hex_region::iterator& hex_region::iterator::operator++() {
    ++local.y;
    if (local.y > region.column_last(local.x))
        local = region.first_member_from(local.x + 1);
    return *this;
}

// The lowest corner of the z band on row 0 or column w - 1; where that is no member (the
// band misses it, or zmax is set without zmin) the walk starts at the first member.
coord_def hex_region::perimeter_start() const {
    coord_def start(0, 0);
    if (zmax < 0 && zmin != 0) {
        if (size.x - 1 < -zmax)
            start = coord_def(size.x - 1, -zmax - (size.x - 1));
        else
            start = coord_def(-zmax, 0);
    }
    return contains_local(start) ? start : *begin();
}

hex_region::perimeter_iterator hex_region::perimeter_begin() const {
    // The rim of an empty region is empty.
    if (!contains_local(perimeter_start()))
        return perimeter_end();
    return perimeter_iterator(perimeter_start(), *this, true);
}

hex_region::perimeter_iterator hex_region::perimeter_end() const {
    return perimeter_iterator(perimeter_start(), *this, false);
}

namespace {

// A rectangle turns clockwise, a hexagonal shape counter-clockwise; by sixths or quarters.
coord_def turned_step(const coord_def& step, bool rectangle, int turns) {
    if (rectangle) {
        coord_def s = step;
        for (int i = 0; i < (turns % 4 + 4) % 4; ++i)
            s = coord_def(-s.y, s.x);
        return s;
    }
    const auto it = std::find(hex_axial_steps.begin(), hex_axial_steps.end(), step);
    const int k = it == hex_axial_steps.end() ? 0 : static_cast<int>(it - hex_axial_steps.begin());
    return hex_axial_steps[static_cast<std::size_t>(((k + turns) % 6 + 6) % 6)];
}

// One move along the rim, with the outside on the far hand: first try turning once toward
// the outside, then straight on, then turn inward step by step; when no try succeeds the
// cell and step stay. On a convex shape the outward try never succeeds, so this is the
// plain straight-then-turn walk; on a rectangle cut by z bounds it keeps to the staircase.
void rim_move(const hex_region& region, coord_def& local, coord_def& step) {
    const bool rect = region.is_rectangle();
    const int directions = rect ? 4 : 6;
    for (int turns = -1; turns < directions - 1; ++turns) {
        const coord_def try_step = turned_step(step, rect, turns);
        if (region.contains_local(local + try_step)) {
            local += try_step;
            step = try_step;
            return;
        }
    }
}

}  // namespace

// The walk ends back at the start cell once its next move would repeat the first one; a
// rim that passes the start cell on its way (a staircase corner) goes on round. A walk that
// outlasts every (cell, step) pair has lost the start and ends.
hex_region::perimeter_iterator& hex_region::perimeter_iterator::operator++() {
    const coord_def start = region.perimeter_start();
    const int directions = region.is_rectangle() ? 4 : 6;
    const long long limit = static_cast<long long>(directions) * std::max(0, region.size.x) *
                                std::max(0, region.size.y) + directions;
    rim_move(region, local, step);
    at_start = false;
    if (++steps > limit) {
        local = start;
        return *this;
    }
    if (local == start) {
        coord_def first = start;
        coord_def first_step{1, 0};
        rim_move(region, first, first_step);
        coord_def next = local;
        coord_def next_step = step;
        rim_move(region, next, next_step);
        // Not yet round: stays unequal to the end.
        at_start = next != first || next_step != first_step;
    }
    return *this;
}

hex_vec hex_region::perimeter_iterator::direction() const {
    const auto it = std::find(hex_axial_steps.begin(), hex_axial_steps.end(), step);
    if (it == hex_axial_steps.end())
        return hex_zero;
    const int k = static_cast<int>(it - hex_axial_steps.begin());
    return hex_dir_east.rotated(k + region.orientation);
}
