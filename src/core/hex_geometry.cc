// Hexagonal geometry: the steps that draw random numbers, and printing for diagnostics.
#include "core/hex_geometry.h"

#include <ostream>

#include "core/random.h"

hex_vec hex_step_toward(const hex_vec& v) {
    if (v == hex_zero)
        return hex_zero;
    const int k = hex_sextant_of(v);
    const hex_vec w = v.rotated(-k);
    hex_vec step;
    if (w.y > w.x)
        step = hex_vec(0, 1, -1);
    else if (w.x > w.y)
        step = hex_vec(1, 0, -1);
    else
        step = coinflip() ? hex_vec(0, 1, -1) : hex_vec(1, 0, -1);
    return step.rotated(k);
}

bool hex_is_straight(const hex_vec& v) {
    return v == hex_step_toward(v) * v.length();
}

std::ostream& operator<<(std::ostream& os, const coord_def& c) {
    return os << '(' << c.x << ", " << c.y << ')';
}

std::ostream& operator<<(std::ostream& os, const hex_vec& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

std::ostream& operator<<(std::ostream& os, const hex_pos& p) {
    return os << p.cube << " at " << p.cell;
}
