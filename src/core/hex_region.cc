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

int hex_region::column_start(int a) const {
    if (is_rectangle())
        return 0;
    return std::max(0, -zmax - a);
}

hex_region::iterator hex_region::begin() const {
    const int a0 = std::max(0, 1 - zmax - size.y);
    const int b0 = zmax != 0 ? std::max(0, -zmax - a0) : 0;
    const coord_def first(a0, b0);
    // An empty or malformed region must not start a walk that never meets the end.
    if (!contains_local(first))
        return end();
    return iterator(first, *this);
}

hex_region::iterator hex_region::end() const {
    if (zmin == 0)
        return iterator(coord_def(size.x, 0), *this);
    const int a = std::min(size.x, 1 - zmin);
    return iterator(coord_def(a, std::max(0, -zmax - a)), *this);
}

hex_region::iterator& hex_region::iterator::operator++() {
    ++local.y;
    if (!region.contains_local(local)) {
        ++local.x;
        local.y = region.column_start(local.x);
        // Only a malformed region can step onto a non-member short of the end; stop there.
        if (!region.contains_local(local))
            local = region.end().local;
    }
    return *this;
}

coord_def hex_region::perimeter_start() const {
    if (zmax < 0) {
        if (size.x - 1 < -zmax)
            return coord_def(size.x - 1, -zmax - (size.x - 1));
        return coord_def(-zmax, 0);
    }
    return coord_def(0, 0);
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

hex_region::perimeter_iterator& hex_region::perimeter_iterator::operator++() {
    for (int turns = 0; turns < 6; ++turns) {
        const coord_def next = local + step;
        if (region.contains_local(next)) {
            local = next;
            break;
        }
        if (region.is_rectangle()) {
            step = coord_def(-step.y, step.x);
        } else {
            const auto it = std::find(hex_axial_steps.begin(), hex_axial_steps.end(), step);
            const auto k = it == hex_axial_steps.end() ? 0 : it - hex_axial_steps.begin();
            step = hex_axial_steps[(k + 1) % 6];
        }
    }
    at_start = false;
    return *this;
}

hex_vec hex_region::perimeter_iterator::direction() const {
    const auto it = std::find(hex_axial_steps.begin(), hex_axial_steps.end(), step);
    if (it == hex_axial_steps.end())
        return hex_zero;
    const int k = static_cast<int>(it - hex_axial_steps.begin());
    return hex_dir_east.rotated(k + region.orientation);
}
