// Caves dug by a simulation of diggers, and liquid poured into them.
#include "levelgen/hex_caves.h"

#include <deque>

#include "core/hex_random.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "levelgen/area_fill.h"
#include "levelgen/builder_state.h"
#include "levelgen/grid_primitives.h"
#include "levelgen/layout_support.h"
#include "world/terrain_features.h"

namespace {

constexpr int cave_radius = 49;

bool is_floor(const hex_pos& p) { return feature_at(p) == feat::floor; }

int draw_base_hardness() {
    // Drawn in its own statement, so the order of the two draws is fixed. The sum runs from 2 to 9
    // and leans to the middle: 5 and 6 come 4 times in 20 each, 2 and 9 once each.
    const int a = random2(4);
    return a + 2 + random2(5);
}

int draw_stop_chance() {
    // The value is used as one chance in so many, so a lower one stops diggers sooner: 200 four
    // times in five, otherwise 6 to 25 (4% of all) or 51 to 100 (16%).
    if (!one_chance_in(5))
        return 200;
    return one_chance_in(5) ? random2(20) + 6 : random2(50) + 51;
}

void set_blob(cave_params& p, const hex_region& q) {
    const int a = random2(20) + 2;
    const int b = random2(20) + 2;
    int band = random2(a + b) / 2;
    // A band of at least 2 makes band / 2 at least 1, so zmin below is never 0, which would mean a
    // region without z limits. With a 10, b 8 and draws of 7 and 5, band is 3 and the limits are
    // -6 to -3.
    if (band <= 1)
        band = 2;
    const int zmin = -random2(a + b) - band / 2;
    hex_region blob;
    for (int draw = 0;; ++draw) {
        if (draw == layout_search_limit) {
            level_veto = true;
            return;
        }
        const hex_pos origin = random_cell_in_region(q);
        blob = hex_region(origin, a + 1, b + 1, random2(6), zmin, zmin + band);
        // The blob must lie wholly inside q, since the loop that writes its hardness makes no
        // array test.
        if (region_contains_region(q, blob))
            break;
    }
    const int k = random2(16) + 5;
    int value = one_chance_in(3) ? p.base_hardness / k : p.base_hardness * k;
    // The division gives 0 whenever k is above the base hardness. move_digger lowers hardness and
    // then tests for 0, so a cell starting at 0 would step past it instead of opening on the first
    // hit.
    if (value == 0)
        value = 1;
    for (const coord_def& local : blob)
        p.hardness(blob.to_global(local)) = static_cast<std::uint16_t>(value);
}

// Every cell within shell_radius of the source ten times as hard, but for one ray out.
void set_shell(cave_params& p, const cave_source& s) {
    const hex_vec d = hex_dir_east.rotated(random2(6));
    // The spared ray includes the source's own cell, where the length is 0. At radius 3 the disc
    // has 37 cells, of which 33 are hardened.
    for (const hex_vec v : hex_disc(p.shell_radius))
        if (!(v == d * v.length()))
            p.hardness(s.pos + v) = static_cast<std::uint16_t>(p.hardness(s.pos + v) * 10);
}

// The increase falls inward by 3 a ring, from 21 at radius 49 to 3 at radius 43.
void harden_border(cave_params& p) {
    for (int j = 0; j <= 6; ++j)
        for (const hex_vec v : hex_ring(cave_radius - j, 0))
            p.hardness(level_centre + v) =
                static_cast<std::uint16_t>(p.hardness(level_centre + v) + 3 * (7 - j));
}

// Each digger still at work counts as 1 in crowd at its cell. Moving, stopping and completing all
// keep to this, so crowd is back to 0 everywhere once every source is done.
void spawn_cave_digger(cave_params& p, cave_source& s) {
    s.diggers.push_back(cave_digger{s.pos, hex_zero, false});
    ++p.crowd(s.pos);
}

// One move toward the drift: blocked by the rim, chipping rock, or a step. True when marked.
bool move_digger(cave_params& p, cave_digger& d) {
    if (d.drift == hex_zero)
        return false;
    const hex_vec step = hex_step_toward(d.drift);
    const hex_pos next = d.pos + step;
    if (!in_map_hexagon(next, 6, 0)) {
        // A blocked step is taken off the drift, so the digger doesn't press on the rim for ever.
        d.drift -= step;
        return true;
    }
    if (feature_at(next) == feat::rock_wall) {
        // Hardness is the number of hits a cell takes: at 3, the third opens it. The new floor
        // lies one below the digger's cell but not under 0, and the drift is kept, so the digger
        // can enter on a later pass.
        if (--p.hardness(next) == 0) {
            set_feature(next, feat::floor);
            p.height(next) = p.height(d.pos) == 0 ? 0 : p.height(d.pos) - 1;
        } else {
            d.drift -= step;
        }
        return true;
    }
    // Climbing uses up drift. From level 8, a step to level 7 keeps it because 7 < 7 fails, while
    // a step to level 8 spends one. The digger moves in either case.
    if (p.level(d.pos) - 1 < p.level(next))
        d.drift -= step;
    --p.crowd(d.pos);
    d.pos = next;
    ++p.crowd(next);
    return false;
}

void complete_source(cave_params& p, cave_source& s, const cave_digger& d) {
    s.done = true;
    set_feature(d.pos, s.done_feature);
    // Diggers stopped earlier in this pass have already given back their place in crowd, so taking
    // it again would leave the count too low. The finishing digger is in the list and is covered
    // here.
    for (const cave_digger& other : s.diggers)
        if (!other.stopped)
            --p.crowd(other.pos);
}

// One pass of a source's diggers; true when the source completed.
bool run_diggers(cave_params& p, cave_source& s) {
    bool any_stopped = false;
    bool completed = false;
    for (cave_digger& d : s.diggers) {
        if (d.stopped)
            continue;
        // The move uses the drift left from the pass before; the next line then updates the drift
        // for the pass to come.
        bool marked = move_digger(p, d);
        choose_downhill_step(d, p.wander, 4, p.height, p.crowd);
        // A source is done when a digger stands on floor worn down to height 0. Asking for floor
        // keeps the finishing feature from replacing stairs.
        if (p.height(d.pos) == 0 && is_floor(d.pos)) {
            complete_source(p, s, d);
            completed = true;
            break;
        }
        // Floor at height 0 has just completed the source, so height is above 0 here and the
        // decrement can't pass it.
        if (one_chance_in(p.erosion_chance) && is_floor(d.pos)) {
            --p.height(d.pos);
            marked = true;
        }
        // Only a digger that hit the rim, chipped rock or eroded its cell in this pass can stop; a
        // stop chance of 0 means it never does.
        if (marked && s.stop_chance != 0 && one_chance_in(s.stop_chance)) {
            d.stopped = true;
            --p.crowd(d.pos);
            any_stopped = true;
        }
    }
    // Removal waits until the loop over the same vector is over. It also brings the list below
    // max_diggers, so new diggers can be spawned.
    if (any_stopped)
        std::erase_if(s.diggers, [](const cave_digger& d) { return d.stopped; });
    return completed;
}

bool find_pour_start(const cave_params& p, int volume, hex_pos& s) {
    for (int draw = 0; draw < layout_search_limit; ++draw) {
        s = level_centre + random_hex_offset_within(cave_radius);
        // Requiring at least volume keeps the limit worked out in pour_hex_liquid from going below
        // 0.
        if (is_floor(s) && p.height(s) >= volume)
            return true;
    }
    return false;
}

// Raises the basin round the walker until it overflows; the walker moves to the way out.
// False past the cell limit.
bool overflow_basin(cave_params& p, cave_digger& w, int limit) {
    std::deque<hex_pos> queue{w.pos};
    for (int taken = 0; taken < cave_basin_cell_limit; ++taken) {
        // The whole flat has been raised by one, so filling starts again from the walker for the
        // next layer.
        if (queue.empty())
            queue.push_back(w.pos);
        const hex_pos c = queue.front();
        queue.pop_front();
        ++p.crowd(c);
        for (const hex_vec& d : hex_neighbour_steps) {
            const hex_pos n = c + d;
            if (feature_is_solid(feature_at(n)))
                continue;
            // A way out is a cell lower than c was before its raise, or one already down at the
            // limit, where the pour ends.
            if (p.level(n) < p.level(c) - 1 || p.height(n) <= limit) {
                w.pos = n;
                w.drift = d;
                return true;
            }
            // This neighbour is level with c as it was before the raise, so it belongs to the same
            // basin surface.
            if (p.level(n) == p.level(c) - 1)
                queue.push_back(n);
        }
    }
    return false;
}

void step_liquid(cave_params& p, cave_digger& w) {
    const hex_vec step = hex_step_toward(w.drift);
    const hex_pos next = w.pos + step;
    // Unlike move_digger, this neither chips rock nor touches crowd; pour_hex_liquid adds to crowd
    // after each step, so the liquid leaves a trail.
    if (in_map_hexagon(next, 6, 0) && feature_at(next) != feat::rock_wall) {
        if (p.level(w.pos) - 1 < p.level(next))
            w.drift -= step;
        w.pos = next;
    } else {
        w.drift -= step;
    }
}

void settle_liquid(cave_params& p, int shallow, int deep, int deep_threshold) {
    for (const hex_vec v : hex_disc(cave_radius)) {
        const hex_pos c = level_centre + v;
        if (p.crowd(c) == 0)
            continue;
        // Crowd now holds how often the liquid came to the cell: with a threshold of 10, 9 gives
        // shallow and 10 gives deep. Stairs keep their feature, but their count is cleared as
        // well.
        if (is_floor(c))
            set_feature(c, p.crowd(c) < deep_threshold ? shallow : deep);
        p.crowd(c) = 0;
    }
}

void pour_cave_liquid(cave_params& p, int level_number) {
    const int volume = random2(60) + 10;
    // Never lava up to level 11, one time in five on levels 12 to 15, and 84% of the time from 16
    // on (1/5 plus 4/5 of 4/5).
    const bool lava =
        level_number > 11 && (one_chance_in(5) || (level_number > 15 && !one_chance_in(5)));
    if (lava)
        pour_hex_liquid(p, volume, feat::lava, feat::lava, 10);
    else
        pour_hex_liquid(p, volume, feat::shallow_water, feat::deep_water, 10);
}

}  // namespace

cave_source::cave_source(const hex_pos& point, int radius, dungeon_feature_type start,
                         dungeon_feature_type finish)
    : start_feature(start), done_feature(finish) {
    int draw = 0;
    do {
        // The centre is only a stand-by so that pos is set; build_hex_caves returns on the veto
        // before any digging.
        if (++draw > layout_search_limit) {
            level_veto = true;
            pos = level_centre;
            break;
        }
        pos = point + random_hex_offset_within(radius);
    } while (!in_map_hexagon(pos, 6, 0));
    stop_chance = draw_stop_chance();
    max_diggers = random2(30) + 6;
}

// Members are initialised in the order the class declares them, so base_hardness must be declared
// before hardness_spread, which reads it. The spread is 10% to 90% of the base, rounded down: base
// 7 with a draw of 4 gives 3.
cave_params::cave_params(std::vector<cave_source>& sources_)
    : base_hardness(draw_base_hardness()),
      hardness_spread(base_hardness * (random2(9) + 1) / 10),
      erosion_chance(one_chance_in(5) ? random2(40) + 20 : 100),
      wander(one_chance_in(10) ? 1 : random2(8) + 3),
      blob_count(one_chance_in(20) ? 0 : random2(35) + 6),
      shell_radius(coinflip() ? 0 : random2(4) + 1),
      sources(sources_) {
    height.init(initial_height);
    crowd.init(0);
    hardness.init(0);
}

void build_hex_caves(int level_number, bool no_liquid) {
    std::vector<cave_source> sources;
    sources.emplace_back(level_centre + hex_dir_east * 30, 25, feat::stone_stairs_up_i,
                         feat::stone_stairs_down_i);
    sources.emplace_back(level_centre + hex_dir_northwest * 30, 25, feat::stone_stairs_up_ii,
                         feat::stone_stairs_down_ii);
    sources.emplace_back(level_centre + hex_dir_southwest * 30, 25, feat::stone_stairs_up_iii,
                         feat::stone_stairs_down_iii);
    // These two optional sources finish as floor, so completing one leaves no second staircase.
    if (one_chance_in(4))
        sources.emplace_back(level_centre, 40, feat::rock_stairs_down, feat::floor);
    if (one_chance_in(4))
        sources.emplace_back(level_centre, 40, feat::rock_stairs_up, feat::floor);
    if (level_veto)
        return;

    const auto params = std::make_unique<cave_params>(sources);
    setup_cave_hardness(*params);
    dig_hex_caves(*params);
    if (!level_veto && !no_liquid && level_number > 7 && one_chance_in(3))
        pour_cave_liquid(*params, level_number);
}

void setup_cave_hardness(cave_params& p) {
    // The spread is always below the base, so no cell starts at 0: base 9 with spread 8 gives 1 to
    // 17.
    for (const hex_vec v : hex_disc(cave_radius))
        p.hardness(level_centre + v) = static_cast<std::uint16_t>(
            p.base_hardness - p.hardness_spread + random2(2 * p.hardness_spread + 1));
    const hex_region q = hex_region::hexagon(level_centre, 48);
    for (int i = 0; i < p.blob_count && !level_veto; ++i)
        set_blob(p, q);
    // Shells come after the blobs, so they multiply blob hardness too, and before the border,
    // whose additions they must not multiply.
    if (p.shell_radius != 0)
        for (const cave_source& s : p.sources)
            set_shell(p, s);
    harden_border(p);
}

void dig_hex_caves(cave_params& p) {
    for (const cave_source& s : p.sources) {
        set_feature(s.pos, s.start_feature);
        p.height(s.pos) = p.initial_height;
    }
    const int total = static_cast<int>(p.sources.size());
    int finished = 0;
    for (int pass = 0, phase = 0; finished < total; ++pass, phase = (phase + 1) % p.spawn_period) {
        if (pass == cave_dig_pass_limit) {
            level_veto = true;
            return;
        }
        for (cave_source& s : p.sources) {
            if (s.done)
                continue;
            // At most one digger per source joins every spawn_period passes, the first on pass 0.
            if (phase == 0 && static_cast<int>(s.diggers.size()) < s.max_diggers)
                spawn_cave_digger(p, s);
            finished += run_diggers(p, s);
        }
    }
}

void pour_hex_liquid(cave_params& p, int volume, dungeon_feature_type shallow,
                     dungeon_feature_type deep, int deep_threshold) {
    cave_digger w;
    if (!find_pour_start(p, volume, w.pos)) {
        level_veto = true;
        return;
    }
    // The pour ends at the first cell this low: a start at height 40 with volume 15 runs until
    // height 25 or less.
    const int limit = p.height(w.pos) - volume;
    for (int steps = 0; p.height(w.pos) > limit; ++steps) {
        if (steps == cave_pour_step_limit) {
            level_veto = true;
            return;
        }
        choose_downhill_step(w, 0, 4, p.height, p.crowd);
        if (w.drift != hex_zero)
            step_liquid(p, w);
        // Asked after the step because step_liquid may have just spent the last of the drift.
        // overflow_basin then moves the walker itself and gives it a new drift.
        if (w.drift == hex_zero && !overflow_basin(p, w, limit)) {
            level_veto = true;
            return;
        }
        ++p.crowd(w.pos);
    }
    settle_liquid(p, shallow, deep, deep_threshold);
}

void choose_downhill_step(cave_digger& walker, int wander, int max_drift, const cave_grid& height,
                          const cave_grid& crowd) {
    const auto level = [&](const hex_pos& c) { return height(c) + crowd(c); };
    hex_pos candidates[6];
    int k = 0;
    // Taking 1 off allows for the walker's own place in crowd: at height 20 with crowd 1, an empty
    // neighbour at 19 counts as downhill and one at 20 does not.
    for (const hex_vec& d : hex_neighbour_steps)
        if (level(walker.pos + d) < level(walker.pos) - 1)
            candidates[k++] = walker.pos + d;
    hex_vec step = hex_zero;
    // With wander 3, one step in four is random even when a way down exists. With wander 0 and no
    // way down, step stays zero and the drift is unchanged.
    if (k == 0 || (wander != 0 && one_chance_in(wander + 1))) {
        if (wander != 0)
            step = random_hex_direction();
    } else {
        // An even pick: of three candidates the first has 1 chance in 3, the second 1 in 2 of what
        // is left, and the last is taken without a draw.
        for (int i = 0; i < k; ++i)
            if (i == k - 1 || one_chance_in(k - i)) {
                step = candidates[i] - walker.pos;
                break;
            }
    }
    // A step that would make the drift longer than max_drift is dropped whole, not shortened.
    if ((walker.drift + step).length() <= max_drift)
        walker.drift += step;
}
