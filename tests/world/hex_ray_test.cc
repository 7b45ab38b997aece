#include "world/hex_ray.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr hex_vec scan_order[6] = {
    hex_dir_east, hex_dir_northwest, hex_dir_southwest, -hex_dir_east, -hex_dir_northwest, -hex_dir_southwest,
};

// The plain walk: one sub-step at a time, each followed by a move over the first border
// passed in the scan order until none is, until the ray has moved.
bool plain_normalise(hex_ray& ray) {
    bool moved = false;
    for (bool again = true; again;) {
        again = false;
        for (const hex_vec& u : scan_order)
            if (ray.offset.dot(u) > ray.scale) {
                ray.offset -= u * ray.scale;
                ray.pos += u;
                moved = again = true;
                break;
            }
    }
    return moved;
}

void plain_step(hex_ray& ray, const hex_vec& step) {
    do
        ray.offset += step;
    while (!plain_normalise(ray));
}

bool same_state(const hex_ray& a, const hex_ray& b) {
    return a.pos == b.pos && a.pos.cell == b.pos.cell && a.offset == b.offset;
}

std::vector<hex_vec> directions_within(int reach) {
    std::vector<hex_vec> directions;
    for (int x = -reach; x <= reach; ++x)
        for (int y = -reach; y <= reach; ++y)
            if ((x != 0 || y != 0) && -x - y >= -reach && -x - y <= reach)
                directions.emplace_back(x, y, -x - y);
    return directions;
}

// Offsets inside the cell (every border product within the scale), borders included, on a
// lattice fine enough to start on both sides of every crossing.
std::vector<hex_vec> offsets_inside(int scale) {
    std::vector<hex_vec> offsets;
    const int stride = scale / 6 > 0 ? scale / 6 : 1;
    for (int x = -scale; x <= scale; x += stride)
        for (int y = -scale; y <= scale; y += stride) {
            hex_ray probe;
            probe.scale = scale;
            probe.offset = hex_vec(x, y, -x - y);
            hex_ray normalised = probe;
            if (!plain_normalise(normalised))
                offsets.push_back(probe.offset);
        }
    return offsets;
}

}  // namespace

// Each advance and retreat must land where the sub-step walk lands, offset and all, so a
// drift of one cell (or of the point within its cell) anywhere along the line shows.
TEST(hex_ray, steps_follow_the_plain_sub_step_walk) {
    for (const hex_vec& d : directions_within(7))
        for (const hex_vec& offset : offsets_inside(hex_ray_scale(d))) {
            hex_ray fast;
            fast.direction = d;
            fast.scale = hex_ray_scale(d);
            fast.offset = offset;
            fast.pos = hex_pos(20, 60);
            hex_ray plain = fast;
            for (int i = 0; i < 40; ++i) {
                const bool back = i >= 25;
                if (back)
                    fast.retreat();
                else
                    fast.advance();
                plain_step(plain, back ? -d : d);
                SCOPED_TRACE(testing::Message() << "direction " << d << " offset " << offset << " step " << i);
                ASSERT_TRUE(same_state(fast, plain));
            }
        }
}

// Offsets past a border (as a caller may set them) are taken over it first, as the plain
// walk takes them.
TEST(hex_ray, an_offset_beyond_its_cell_steps_as_the_plain_walk) {
    const struct {
        hex_vec direction;
        hex_vec offset;
    } cases[] = {
        {hex_vec(2, 1, -3), hex_vec(30, -5, -25)},
        {hex_vec(1, -1, 0), hex_vec(-7, 20, -13)},
        {hex_vec(0, 3, -3), hex_vec(0, -40, 40)},
        {hex_vec(-4, 1, 3), hex_vec(50, 0, -50)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << row.direction << " offset " << row.offset);
        hex_ray fast;
        fast.direction = row.direction;
        fast.scale = hex_ray_scale(row.direction);
        fast.offset = row.offset;
        fast.pos = hex_pos(50, 50);
        hex_ray plain = fast;
        for (int i = 0; i < 12; ++i) {
            fast.advance();
            plain_step(plain, row.direction);
            ASSERT_TRUE(same_state(fast, plain)) << "step " << i;
        }
    }
}
