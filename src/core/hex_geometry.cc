// Hexagonal geometry: the steps that draw random numbers, and printing for diagnostics.
#include "core/hex_geometry.h"

#include <ostream>

#include "core/random.h"

namespace {

// East turned by 0 to 5 sixths: sextant k lies between entries k and k + 1.
constexpr hex_vec unit_directions[7] = {{1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1},
                                        {0, -1, 1}, {1, -1, 0}, {1, 0, -1}};

}  // namespace

// Of the two directions bounding v's sextant, the one nearer v, which is the one with the
// larger dot product; turning both into sextant 0 would give the same comparison.
hex_vec hex_step_toward(const hex_vec& v) {
    if (v == hex_zero)
        return hex_zero;
    const int k = hex_sextant_of(v);
    const hex_vec& low = unit_directions[k];
    const hex_vec& high = unit_directions[k + 1];
    const int to_low = v.dot(low);
    const int to_high = v.dot(high);
    if (to_high != to_low)
        return to_high > to_low ? high : low;
    return coinflip() ? high : low;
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
