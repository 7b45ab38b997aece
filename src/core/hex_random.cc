// Random directions and offsets on the hexagonal grid.
#include "core/hex_random.h"

#include "core/random.h"

hex_vec random_hex_direction() {
    hex_vec v = hex_dir_east;
    hex_rotate(v, random2(6));
    return v;
}

hex_vec random_hex_offset_within(int r) {
    if (r <= 0)
        return hex_zero;
    // Rejection from the (2r + 1)-square keeps every cell of the hexagon equally likely.
    for (;;) {
        const int a = random2(2 * r + 1);
        const int b = random2(2 * r + 1);
        const int c = 2 * r - a - b;
        if (c >= -r && c <= r)
            return hex_vec(a - r, b - r, c);
    }
}
