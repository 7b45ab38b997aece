// Lugonu's corruption of a level: Abyss terrain seeping in round corruption markers, and Abyss monsters emerging near them.
#include "levelgen/level_corruption.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/branch.h"
#include "core/hex_random.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "leveldesign/dungeon_events.h"
#include "names/feature_names.h"
#include "leveldesign/plain_map_markers.h"
#include "levelgen/abyss_terrain.h"
#include "levelgen/area_fill.h"
#include "levelgen/layout_support.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_type_choice.h"
#include "platform/clock.h"
#include "world/player.h"
#include "player/player_species.h"
#include "names/skill_names.h"
#include "player/terrain_change.h"
#include "world/terrain_features.h"
#include "names/travel_terrain.h"
#include "ui/message.h"
#include "core/redraw_requests.h"

namespace {

constexpr int corruption_flash = 40;
constexpr int no_monster_type = 250;
constexpr int spawn_tries = 30;
// Bounds the search for a seed cell, so a level with no free floor cannot loop for ever.
constexpr int seed_draw_limit = 100000;
constexpr int abyss_power = 51;
constexpr int behaviour_hostile = 11;
constexpr int behaviour_indifferent = 10;

void flash_and_redraw() {
    you.flash_colour = corruption_flash;
    request_view_redraw();
}

// Requiring a cell without markers keeps the seeds off each other and off the player's marker,
// which is placed first.
bool free_floor_for_seed(const coord_def& c) {
    return in_bounds(c) && feature_at(c) == feat::floor &&
           current_level.markers.get_markers_at(c).empty();
}

void add_corruption_marker(const coord_def& c, int strength) {
    current_level.markers.add(new map_corruption_marker(c, strength));
}

bool is_altar(int f) { return f >= feat::altar_zin && f <= feat::altar_beogh; }

// Rolls the dice for walls: rock passes two times in three, stone one in three, metal one in five,
// green crystal and permarock never. Everything that is not one of these walls passes.
bool one_wall_chance(int f) {
    if (f == feat::rock_wall)
        return !one_chance_in(3);
    if (f == feat::stone_wall)
        return one_chance_in(3);
    if (f == feat::metal_wall)
        return one_chance_in(5);
    return f != feat::green_crystal_wall && f != feat::permarock_wall;
}

template <typename Test>
int neighbours_where(const coord_def& c, Test test) {
    int n = 0;
    for (const hex_vec& step : hex_neighbour_steps) {
        const hex_pos d = hex_pos(c) + step;
        if (in_bounds(d) && test(feature_at(d)))
            ++n;
    }
    return n;
}

// The test accepts everything, so this is the highest count neighbours_where can give for the
// cell; it is lower at the edge of the map.
int in_bounds_neighbours(const coord_def& c) {
    return neighbours_where(c, [](int) { return true; });
}

// The new feature, or 0 when the cell is left alone.
int corrupted_feature(const coord_def& c, const level_state& abyss) {
    const int old = feature_at(c);
    int f = abyss.feature_grid(c);
    // An altar ignores the Abyss terrain: one time in three it stays, otherwise it becomes
    // Lugonu's.
    if (is_altar(old)) {
        if (one_chance_in(3))
            return 0;
        f = feat::altar_lugonu;
    }
    // Traps, secret doors and empty cells of the Abyss are not carried over; the live cell keeps
    // what it has.
    if ((f >= feat::trap_mechanical && f <= feat::undiscovered_trap) || f == feat::secret_door ||
        f == 0)
        return 0;
    const bool open_now = feature_is_traversable(old);
    const bool open_after = feature_is_traversable(f);
    // An open cell with three or fewer open neighbours is not closed, so corruption does not plug
    // narrow passages. A corridor cell with two open neighbours stays open, while one in a room
    // with four may become wall.
    if (open_now && !open_after && neighbours_where(c, feature_is_traversable) <= 3)
        return 0;
    // A closed cell is not opened when every neighbour is opaque, which would only make a sealed
    // pocket inside the rock.
    if (!open_now && open_after &&
        neighbours_where(c, feature_is_opaque) == in_bounds_neighbours(c))
        return 0;
    // A way out of the Abyss would make no sense on an ordinary level, so it turns into a way in.
    return f == feat::exit_abyss ? int{feat::enter_abyss} : f;
}

void corrupt_cell(const coord_def& c, const level_state& abyss) {
    const int f = corrupted_feature(c, abyss);
    if (f == 0)
        return;
    on_terrain_changed(c, f, true, true, true);
    // The live level keeps its own floor and rock colours, so changed cells get the Abyss colours
    // one by one.
    if (f == feat::rock_wall)
        current_level.colour_grid(c) = abyss.rock_colour;
    else if (f == feat::floor)
        current_level.colour_grid(c) = abyss.floor_colour;
}

// Distance is the larger of the x and y differences: from (10, 10) to (13, 8) it is 3. With no
// markers it stays at hex_array_size.
int nearest_marker_distance(const coord_def& c, const std::vector<coord_def>& markers) {
    int best = hex_array_size;
    for (const coord_def& m : markers)
        best = std::min(best, std::max(std::abs(c.x - m.x), std::abs(c.y - m.y)));
    return best;
}

// The Abyss's version of the level, made on the live level and copied away.
std::unique_ptr<level_state> make_abyss_copy() {
    // The Abyss generators write to current_level, so the real level is set aside first. The
    // result must be copied out before the real level is put back over it.
    const auto kept = std::make_unique<level_state>(current_level);
    generate_abyss();
    abyss_generate_area(6, 6, 106, 106);
    set_abyss_colours();
    auto abyss = std::make_unique<level_state>(current_level);
    current_level = *kept;
    return abyss;
}

bool spawn_cell_ok(const coord_def& q) {
    return in_bounds(q) && q != you.position() && current_level.monster_grid(q) == NO_MONSTER &&
           habitat_ok(feat::floor, feature_at(q), false);
}

}  // namespace

bool level_already_corrupt() {
    // The marker test catches a level whose corruption has not yet run out. A refusal also prints
    // the message, so this is more than a silent query.
    const bool refused = is_abyss_or_pandemonium_level(you.level_type) ||
                         player_in_hell_subbranch() ||
                         player_in_branch(BRANCH_VESTIBULE_OF_HELL) ||
                         current_level.markers.find_first(MAT_CORRUPTION_NEXUS) != nullptr;
    if (refused)
        mpr("This place is already infused with evil and corruption.", MSGCH_PLAIN);
    return refused;
}

bool corrupt_current_level(int power) {
    if (level_already_corrupt())
        return false;
    mpr("Lugonu's Hand of Corruption reaches out!", MSGCH_GOD);
    flash_and_redraw();
    // Seeds must exist before the terrain spreads, since spread_corruption measures distance from
    // them and does nothing without any.
    seed_corruption(power);
    const std::unique_ptr<level_state> abyss = make_abyss_copy();
    // The live level has just been overwritten and copied back, so old event registrations are
    // dropped before its markers are activated again.
    dungeon_events.clear();
    current_level.markers.activate_all(false);
    spread_corruption(*abyss);
    // Runs 300 units of time at once, giving each marker about 60 chances of a monster. It also
    // uses up the 300 added to each strength when seeding, leaving the part that depends on power.
    update_corruption_markers(300);
    flash_and_redraw();
    platform_sleep_ms(1000);
    request_view_redraw();
    return true;
}

// Example: power 200 gives lo 100, hi 300 and 1 to 3 extra seeds, since 200 / 110 + 2 is 3. From
// power 220 the upper limit is 4, where it stays.
void seed_corruption(int power) {
    const int lo = power / 2;
    const int hi = power * 3 / 2;
    const int n = random_range(1, std::min(power / 110 + 2, 4));
    add_corruption_marker(you.position(), hi + 300);
    // A seed that finds no free floor within its draws is silently left out; the others are still
    // tried.
    for (int i = 0; i < n; ++i)
        for (int draw = 0; draw < seed_draw_limit; ++draw) {
            const int x = random2(hex_array_size);
            const coord_def c(x, random2(hex_array_size));
            if (free_floor_for_seed(c)) {
                add_corruption_marker(c, random_range(lo, hi, 2) + 300);
                break;
            }
        }
}

// The wall roll comes last and is drawn afresh on each call, so two calls for the same cell can
// disagree.
bool corruption_may_change(const coord_def& cell) {
    const int f = feature_at(cell);
    return cell != you.position() && feature_stair_direction(f) == 1000 && one_wall_chance(f);
}

void spread_corruption(const level_state& abyss) {
    std::vector<coord_def> markers;
    for (const map_marker* m : current_level.markers.get_all(MAT_CORRUPTION_NEXUS))
        markers.push_back(m->pos);
    // Without this return, cells would still be changed at the odds for the farthest distance.
    if (markers.empty())
        return;
    for (int y = 6; y <= 105; ++y)
        for (int x = 6; x <= 105; ++x) {
            const coord_def c(x, y);
            const int d = nearest_marker_distance(c, markers);
            // The first test keeps one_chance_in away from zero or negative odds. A cell at
            // distance 6 gets one chance in 1, at 10 one in 5, and at 25 one in 20, so the edge of
            // the corruption is ragged.
            if (corruption_may_change(c) && (d <= 5 || one_chance_in(d - 5)))
                corrupt_cell(c, abyss);
        }
}

void update_corruption_markers(int elapsed) {
    if (elapsed == 0)
        return;
    for (map_marker* m : current_level.markers.get_all(MAT_CORRUPTION_NEXUS)) {
        auto* marker = static_cast<map_corruption_marker*>(m);
        // About one try per 5 units of time, and at least one however short the time.
        const int tries = std::max(1, divide_random_round(elapsed, 5));
        for (int i = 0; i < tries; ++i)
            if (random2(4000) < marker->strength && !spawn_corruption_monster(marker->pos))
                break;
        // Reduced only after the tries, so they all use the strength the marker had at the start.
        marker->strength -= elapsed;
        if (marker->strength <= 0)
            current_level.markers.remove(marker);
    }
}

bool spawn_corruption_monster(const coord_def& p) {
    for (int attempt = 0; attempt < spawn_tries; ++attempt) {
        hex_pos q(p);
        for (int step = 0; step < 3; ++step)
            q = q + random_hex_offset_within(1);
        // An unsuitable cell costs one of the 30 attempts, and the next walk starts again from p.
        if (!spawn_cell_ok(q.cell))
            continue;
        int power = abyss_power;
        const int type = choose_random_monster_type(level_id(LEVEL_ABYSS), abyss_power, power);
        // Having no monster type does not depend on the cell, so it ends the search at once.
        if (type == no_monster_type)
            return false;
        const int invocations = you.skills[SKILL_INVOCATIONS];
        const int behaviour =
            one_chance_in(invocations / 4 + 5) ? behaviour_hostile : behaviour_indifferent;
        // The search stops at the first suitable cell; if the summoning fails there, the result is
        // false and no other cell is tried.
        return summon_monster_near(type, 5, behaviour, q.cell.x, q.cell.y, NO_MONSTER, 250, false,
                                   false, false) != -1;
    }
    return false;
}
