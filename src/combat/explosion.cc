// The blast of an exploding bolt: its centre, its spread, the drawing ring by ring and the
// acting pass over every cell reached.
#include "combat/explosion.h"

#include <algorithm>
#include <vector>

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "combat/bolt_terrain.h"
#include "combat/explosion_spread.h"
#include "core/game_state.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "monsters/noise.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "world/hex_ray.h"
#include "world/level_state.h"
#include "world/sight.h"
#include "world/terrain_features.h"

namespace {

constexpr int ring_pause_ms = 50;
constexpr int explosion_glyph = '#';

bool solid_or_outside(const hex_pos& cell) {
    return !inside_array_margin(cell, 0) || feature_is_solid(current_level.feature_grid(cell));
}

// Along the line from the source, the blast goes off at the target or on the first solid cell,
// a wall giving it back one cell unless the blast is meant to be in the wall.
coord_def explosion_centre(const bolt& beam, bool in_wall) {
    hex_ray ray;
    ray.pos = beam.source_hex();
    if (!game_state.find_hex_ray_hook ||
        !game_state.find_hex_ray_hook(beam.source_hex(), beam.target_hex(), true, ray, true, false, false))
        return beam.target();
    if (ray.pos == beam.source_hex())
        ray.advance();
    const int steps = hex_distance(beam.source(), beam.target());
    for (int i = 0; i < steps && ray.pos != beam.target_hex() && !solid_or_outside(ray.pos); ++i)
        ray.advance();
    if (!in_wall && inside_array_margin(ray.pos, 0) && feature_is_wall(current_level.feature_grid(ray.pos)))
        ray.retreat();
    return ray.pos.cell;
}

bool centre_is_searched(const bolt& beam, bool in_wall, bool stop_a, bool stop_b) {
    return in_bounds(beam.source()) && beam.source() != beam.target() && !(in_wall && !stop_a && !stop_b);
}

// The cells the drawing pass drew, with their colours.
struct drawn_cell {
    coord_def cell;
    int colour;
};
using blast_picture = std::vector<drawn_cell>;

void draw_cell(const bolt& beam, const hex_pos& cell, blast_picture& picture) {
    if (!see_grid(cell.cell) || !game_state.draw_view_glyph_hook)
        return;
    const int colour = beam.colour == 0 ? random_colour() : beam.colour;
    game_state.draw_view_glyph_hook(cell.cell, explosion_glyph, colour);
    picture.push_back({cell.cell, colour});
}

// The acting pass may draw over the blast (a kill redraws its cell, a stopped run the whole
// view, with a bursting monster still in it): the prompt shows the blast as it was drawn.
void draw_again(const blast_picture& picture) {
    for (const drawn_cell& drawn : picture)
        game_state.draw_view_glyph_hook(drawn.cell, explosion_glyph, drawn.colour);
    console_flush();
}

void act_on_cell(bolt& beam, const hex_pos& cell) {
    const int x = cell.cell.x;
    const int y = cell.cell.y;
    const int flavour = beam.flavour;
    if (flavour == flav_random)
        beam.flavour = flav_fire + random2(7);
    bolt_affect_cell(beam, x, y);
    beam.flavour = flavour;
    if (beam.is_tracer)
        return;
    bolt_destroy_items_at(beam, x, y);
    if (bolt_affects_wall(beam, current_level.feature_grid[x][y]))
        bolt_affect_wall(beam, x, y);
}

// With a picture the cell is drawn into it, without one acted on.
void explosion_cell(bolt& beam, const hex_pos& cell, blast_picture* picture) {
    if (!inside_array_margin(cell, 0))
        return;
    if (picture)
        draw_cell(beam, cell, *picture);
    else
        act_on_cell(beam, cell);
}

// The centre unless skipped, then ring by ring the marked cells; a drawn ring is shown and
// held for a moment before the next.
void explosion_pass(bolt& beam, const hex_pos& centre, const explosion_area& area, int radius, bool skip_centre,
                    blast_picture* picture) {
    if (!skip_centre)
        explosion_cell(beam, centre, picture);
    for (int ring = 1; ring <= radius; ++ring) {
        for (const hex_vec& offset : hex_ring(ring, 0))
            if (area.contains(offset))
                explosion_cell(beam, centre + offset, picture);
        if (picture) {
            console_flush();
            console_delay(ring_pause_ms);
        }
    }
}

bool player_sees_any(const hex_pos& centre, const explosion_area& area) {
    for (const hex_vec& offset : hex_disc(explosion_max_radius))
        if (area.contains(offset) && see_grid((centre + offset).cell))
            return true;
    return false;
}

}  // namespace

void explode_bolt(bolt& beam, bool skip_centre, bool in_wall, bool stop_a, bool stop_b) {
    if (centre_is_searched(beam, in_wall, stop_a, stop_b)) {
        const coord_def centre = explosion_centre(beam, in_wall);
        beam.target_x = centre.x;
        beam.target_y = centre.y;
    }
    const int radius = std::clamp(static_cast<int>(beam.explosion_radius), 0, explosion_max_radius);
    beam.in_explosion_phase = true;
    const hex_pos centre = beam.target_hex();
    if (!beam.is_tracer)
        make_noise(5 * radius + 10, centre.cell.x, centre.cell.y);
    const explosion_area area = spread_explosion(beam, centre, radius);
    if (!beam.is_tracer) {
        const bool buffering = console_set_buffering(false);
        blast_picture picture;
        explosion_pass(beam, centre, area, radius, skip_centre, &picture);
        explosion_pass(beam, centre, area, radius, skip_centre, nullptr);
        const bool seen = player_sees_any(centre, area);
        if (seen)
            draw_again(picture);
        console_set_buffering(buffering);
        if (seen)
            more_prompt();
        return;
    }
    explosion_pass(beam, centre, area, radius, skip_centre, nullptr);
}
