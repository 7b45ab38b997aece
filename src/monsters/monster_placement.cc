/*
 * Puts monsters into the level's slots and grid, from moving one existing monster to summoning a
 * new one. summon_near_player hands over to summon_monster_near, which picks a cell and calls
 * place_monster_at; that settles request type, power and band for place_monster_full, which finds
 * the leader's cell and has setup_placed_monster fill a slot. Failure travels back up as slot -1.
 * The order of steps matters: a staircase can change the place and power a random type is drawn
 * from, and the type then decides which cells suit it.
 */
#include "monsters/monster_placement.h"

#include "core/hex_region.h"
#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "levelgen/builder_state.h"
#include "world/monster.h"
#include "monsters/monster_bands.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_family_pickers.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "world/monster_species.h"
#include "monsters/monster_state.h"
#include "monsters/monster_type_choice.h"
#include "monsters/monster_type_predicates.h"
#include "monsters/stair_arrival.h"
#include "core/redraw_requests.h"
#include "world/player.h"
#include "player/player_monster_visibility.h"
#include "world/terrain_features.h"
#include "player/trap_lookup.h"
#include "travel/level_identity.h"
#include "ui/message.h"
#include "world/sight.h"

namespace {

constexpr int random_draws = 601;
constexpr int feat_floor = 67;
constexpr int max_ring = 6;

int feature_at(const coord_def& cell) { return static_cast<int>(current_level.feature_grid(cell)); }

constexpr int trap_teleport = 4;
constexpr int last_band_leader_slot = 170;
constexpr int wandering_slot_limit = 150;
constexpr int request_slot_limit = 199;
constexpr int orb_carried = 2;
constexpr int abyss_power = 51;
constexpr int pandemonium_power = 52;
constexpr int mev_alert = 3;
constexpr int near_player_distance_sq = 64;

// Close and away split at one bound, so a cell passes exactly one of the two: a squared distance
// of 63 is close, 64 is away.
bool proximity_ok(int proximity, const coord_def& cell) {
    const int distance_sq = hex_distance_sq(cell.x, cell.y, you.grid_pos.x, you.grid_pos.y);
    switch (proximity) {
    case PROX_CLOSE_TO_PLAYER:
        return distance_sq < near_player_distance_sq;
    case PROX_AWAY_FROM_PLAYER:
        return distance_sq >= near_player_distance_sq;
    case PROX_NEAR_STAIRS:
        // The staircase search chose the cell already.
        return true;
    default:
        // The required distance is drawn afresh for each cell as 2, 3 or 4. A neighbour of the
        // player is always refused, a cell 2 away passes one time in three and a cell 4 away
        // always passes.
        return hex_distance(cell, you.grid_pos) >= 2 + random2(3);
    }
}

// The tests in their order: the proximity test draws only when the others passed.
bool leader_cell_ok(int type, const coord_def& cell, int proximity, unsigned mask) {
    return current_level.monster_grid(cell) == NO_MONSTER && cell != you.grid_pos &&
           habitat_ok(monster_habitat(type), feature_at(cell), true) && map_mask_allows(cell, mask) &&
           trap_type_at(cell.x, cell.y) != trap_teleport && proximity_ok(proximity, cell);
}

// (-1, -1) once the draws run out.
coord_def leader_cell(int type, int proximity, unsigned mask) {
    for (int draw = 0; draw < leader_cell_draws; ++draw) {
        // x is drawn in its own statement because C++ leaves the evaluation order of constructor
        // arguments open; two draws inside the parentheses could swap the coordinates between
        // builds. Both run from 5 to 106.
        const int x = 5 + random2(102);
        const coord_def cell(x, 5 + random2(102));
        if (leader_cell_ok(type, cell, proximity, mask))
            return cell;
    }
    return {-1, -1};
}

// A random type for the place; 250 when none.
int resolve_random_type(int type, int power, int& out_power, const level_id& place) {
    // Set before the early returns, so a fixed type and the dancing weapon keep the power they
    // came with.
    out_power = power;
    if (type != random_monster_request)
        return type;
    if (place.branch == BRANCH_HALL_OF_BLADES && place.level_type == LEVEL_DUNGEON)
        return MONS_DANCING_WEAPON;
    return choose_random_monster_type(place, power, out_power);
}

// A monster coming by the stairs comes from the level beyond them: one deeper below a staircase
// down, one shallower above one up. Arriving from above a level of power 0 or less, or finding
// no staircase, it is placed away from the player instead.
void seek_stair_arrival(stair_arrival& arrival, int& proximity, int& power, level_id& place, unsigned mask) {
    // The search fills arrival before its display_class is read. On this way out power and place
    // are untouched, and the changed proximity keeps the callers from using arrival.
    if (!find_stair_arrival(arrival, mask) || (arrival.display_class == display_stairs_up && power <= 0)) {
        proximity = PROX_AWAY_FROM_PLAYER;
        return;
    }
    // The place changes for every staircase found, the power just for the two plain kinds: with
    // power 5, a staircase down gives 6, one up gives 4, and any other display class leaves 5.
    place = arrival.beyond;
    if (arrival.display_class == display_stairs_down)
        ++power;
    else if (arrival.display_class == display_stairs_up)
        --power;
}

// Can be asked only once the type is settled, so a refused monster still has a type drawn for the
// level beyond the stairs, though it is then placed away from the player.
bool arrival_refused(int type, const stair_arrival& arrival) {
    if (monster_type_is_immobile(type))
        return true;
    return arrival.onto_player &&
           (monster_type_speed(type) == 0 || feature_is_lava_or_deep_water(feature_at(arrival.cell)));
}

// The cell chosen by the staircase search, tested once like any other; when it fails, fresh
// draws away from the player.
coord_def arrival_cell(int type, const stair_arrival& arrival, int& proximity, unsigned mask) {
    // proximity is changed by reference on failure: place_monster_full reads it again afterwards
    // to decide whether to shove the player and announce an arrival. With onto_player the tested
    // cell is arrival.cell, yet the monster goes to the player's own.
    if (proximity == PROX_NEAR_STAIRS) {
        if (leader_cell_ok(type, arrival.cell, proximity, mask))
            return arrival.onto_player ? you.grid_pos : arrival.cell;
        proximity = PROX_AWAY_FROM_PLAYER;
    }
    return leader_cell(type, proximity, mask);
}

// Fills just the first entries of followers, as many as it returns; the rest stay uninitialised
// and must not be read. The count from band_for_type has to fit max_band_followers, which the loop
// relies on.
int band_followers(int type, int power, bool band, int (&followers)[max_band_followers]) {
    if (!band)
        return 0;
    const monster_band chosen = band_for_type(type, power, you.level_type);
    for (int i = 0; i < chosen.count; ++i)
        followers[i] = band_member_type(chosen.band, power);
    return chosen.count;
}

// The leader is marked before any follower is set up, so it carries the band flag even when none
// finds room. Each follower is set up independently around the leader's cell, so one that fails
// makes the band smaller without stopping the others.
void place_followers(int leader, const int (&followers)[max_band_followers], int count, int behaviour, int foe,
                     int power, int extra, int summon_degree) {
    monsters& head = current_level.mons[leader];
    head.flags |= MF_BAND_MEMBER;
    for (int i = 0; i < count; ++i) {
        // A negative type stands for no follower and uses up no slot.
        if (followers[i] < 0)
            continue;
        const int slot = setup_placed_monster(followers[i], behaviour, foe, head.x, head.y, power, extra, false,
                                              summon_degree);
        if (slot >= 0)
            current_level.mons[slot].flags |= MF_BAND_MEMBER;
    }
}

// Counts every slot whose type is not -1, so a monster with no hit points left still counts while
// its type stands.
int slots_in_use() {
    int count = 0;
    for (int i = 0; i < MAX_MONSTERS; ++i)
        count += current_level.mons[i].type != -1;
    return count;
}

// The stored attitude is hostile and the charm lies over it as an enchantment, so code reading
// attitude directly sees a hostile monster.
void add_charm(monsters& monster) {
    monster.attitude = ATT_HOSTILE;
    monster_add_enchantment(monster, monster_enchantment(ench_charm, 0, ench_source_other, 0));
}

// A god's gift gets both flags, a plain friendly one just the first. The bits are or-ed in, so the
// second call a summon makes, after the one in place_monster_at, changes nothing.
void add_request_flags(monsters& monster, int behaviour) {
    if (behaviour == beh_friendly || behaviour == beh_god_gift)
        monster.flags |= MF_CREATED_FRIENDLY;
    if (behaviour == beh_god_gift)
        monster.flags |= MF_GOD_GIFT;
}

void alert_to_player(monsters& monster) {
    monster_react_event(monster, mev_alert, FOE_PLAYER, you.grid_pos.x, you.grid_pos.y);
}

bool holy_god(int god) { return god == 1 || god == 2 || god == 12; }

// The bounds test comes first so that the grids are not read outside the map. Floor is 67, the
// lowest feature accepted.
bool free_near_player(const coord_def& cell) {
    return in_bounds(cell) && cell != you.grid_pos && current_level.monster_grid(cell) == NO_MONSTER &&
           feature_at(cell) > 66;
}

}  // namespace

bool place_monster_somewhere(monsters& monster, bool near_player) {
    // Short-circuiting gives the fallback: without near_player the ring search is not run, and
    // with it the random draws start only if every ring failed.
    const bool placed = (near_player && place_monster_near_player(monster)) || place_monster_at_random(monster);
    const int index = monster_slot_of(monster);
    if (placed && index >= 0)
        current_level.monster_grid[monster.x][monster.y] = static_cast<unsigned char>(index);
    return placed;
}

bool place_monster_at_random(monsters& monster) {
    for (int draw = 0; draw < random_draws; ++draw) {
        // Coordinates are written straight into the monster, but the monster grid is not;
        // place_monster_somewhere marks the new cell once a draw succeeds.
        monster.x = static_cast<unsigned char>(random_range(6, 105));
        monster.y = static_cast<unsigned char>(random_range(6, 105));
        const coord_def cell = monster.pos();
        if (feature_at(cell) == feat_floor && current_level.monster_grid(cell) == NO_MONSTER)
            return true;
    }
    return false;
}

bool place_monster_near_player(monsters& monster) {
    const hex_pos centre(you.grid_pos);
    for (int radius = 1; radius <= max_ring; ++radius) {
        int count = 0;
        coord_def chosen;
        for (const hex_vec& offset : hex_ring(radius, 0)) {
            const coord_def cell = coord_def(centre + offset);
            if (!free_near_player(cell))
                continue;
            // Keeps a uniform choice without storing the candidates: the first free cell is taken,
            // the second replaces it with chance 1/2, the third with chance 1/3, so each of three
            // ends with 1/3.
            if (one_chance_in(++count))
                chosen = cell;
        }
        if (count > 0) {
            monster.set_position(chosen);
            return true;
        }
    }
    return false;
}

bool place_monster_full(int& out_slot, int type, int power, int behaviour, int foe, bool exact, int x, int y,
                        bool band, int proximity, int extra, int summon_degree, unsigned area_mask) {
    // Set first so that each early return leaves -1 rather than the caller's old value.
    out_slot = -1;
    // For an exact cell this function checks just the bounds and the monster grid; habitat,
    // terrain and the player's own cell are the caller's concern.
    if (exact && (!in_bounds(x, y) || current_level.monster_grid[x][y] != NO_MONSTER))
        return false;
    stair_arrival arrival;
    level_id place = current_level_id();
    // Must run before the type is chosen, since it may replace both the place and the power that
    // the choice uses.
    if (!exact && proximity == PROX_NEAR_STAIRS)
        seek_stair_arrival(arrival, proximity, power, place, area_mask);
    int out_power = power;
    // out_power may differ from power afterwards. The band is chosen with power, while leader and
    // followers are set up with out_power.
    type = resolve_random_type(type, power, out_power, place);
    if (type == MONS_PROGRAM_BUG || invalid_monster_type(type))
        return false;
    if (proximity == PROX_NEAR_STAIRS && arrival_refused(type, arrival))
        proximity = PROX_AWAY_FROM_PLAYER;
    int followers[max_band_followers];
    // An arrival by the stairs comes alone.
    const int count = band_followers(type, power, band && proximity != PROX_NEAR_STAIRS, followers);
    coord_def cell(x, y);
    if (!exact) {
        cell = arrival_cell(type, arrival, proximity, area_mask);
        if (!in_bounds(cell))
            return false;
    }
    // The leader's cell has passed its tests, so it goes there exactly.
    out_slot = setup_placed_monster(type, behaviour, foe, cell.x, cell.y, out_power, extra, true, 0);
    // Returning here, before the shove, leaves the player where they stood when no slot could be
    // set up.
    if (out_slot < 0)
        return false;
    if (!exact && proximity == PROX_NEAR_STAIRS) {
        // The leader already stands on the player's cell at this point, so the two share it until
        // the shove.
        if (arrival.onto_player)
            shove_player_off_stairs(arrival);
        announce_stair_arrival(current_level.mons[out_slot], arrival);
        request_view_redraw();
    }
    // A leader this high in the slots leaves room for no band; it stands all the same.
    if (count > 0 && out_slot <= last_band_leader_slot)
        place_followers(out_slot, followers, count, behaviour, foe, out_power, extra, summon_degree);
    return true;
}

int place_monster_at(int type, int behaviour, int foe, bool exact, int x, int y, int level_type, int proximity,
                     int extra, int summon_degree, bool band) {
    // Counted once, before anything is placed, and used for both limits: a wandering request still
    // passes with 150 slots in use and fails with 151, any other passes with 198 and fails with
    // 199.
    const int in_use = slots_in_use();
    if (type == wandering_monster_request) {
        if (in_use > wandering_slot_limit)
            return -1;
        type = random_monster_request;
    }
    if (in_use >= request_slot_limit)
        return -1;
    // Comes after the wandering request was turned into a random one, so that brings a band too,
    // and before the orb replaces the type, so an ascent monster keeps its band.
    if (type == random_monster_request || level_type == LEVEL_PANDEMONIUM)
        band = true;
    if (you.orb_status == orb_carried && type == random_monster_request && level_type == LEVEL_DUNGEON && !exact)
        type = random_ascent_monster_type();
    // The Abyss and Pandemonium have fixed powers; elsewhere the player's depth counts, whatever
    // level_type was passed.
    const int power = level_type == LEVEL_ABYSS         ? abyss_power
                      : level_type == LEVEL_PANDEMONIUM ? pandemonium_power
                                                        : you.depth;
    int slot = -1;
    if (!place_monster_full(slot, type, power, behaviour, foe, exact, x, y, band, proximity, extra, summon_degree,
                            0))
        return -1;
    if (behaviour > 7) {
        monsters& monster = current_level.mons[slot];
        add_request_flags(monster, behaviour);
        if (behaviour == beh_charmed)
            add_charm(monster);
        alert_to_player(monster);
    }
    return slot;
}

// out is written only when a cell qualifies, so a caller's preset value survives a failure. The
// player's cell is refused even with centre_allowed.
bool find_free_spot(int x, int y, int habitat, int radius, bool centre_allowed, coord_def& out) {
    const coord_def centre(x, y);
    const bool around_player = centre == you.grid_pos;
    int qualifying = 0;
    for (const hex_vec& offset : hex_disc(radius)) {
        const coord_def cell(hex_pos(centre) + offset);
        if (!in_bounds(cell) || (cell == centre && !centre_allowed) || cell == you.grid_pos ||
            current_level.monster_grid(cell) != NO_MONSTER || (around_player && !see_grid(cell)))
            continue;
        const int feature = feature_at(cell);
        // A feature equal to the habitat passes at once; habitat_ok is asked just for the others.
        if (feature != habitat && !habitat_ok(habitat, feature, false))
            continue;
        if (one_chance_in(++qualifying))
            out = cell;
    }
    return qualifying > 0;
}

coord_def summon_spot_near(int type, int x, int y) {
    // A request number is not a type and has no habitat of its own, so the search uses that of
    // type 0 until the real type is drawn.
    const bool random_type = type == random_monster_request || type == wandering_monster_request;
    coord_def spot(-1, -1);
    if (!find_free_spot(x, y, random_type ? monster_habitat(0) : monster_habitat(type), 2, true, spot))
        return {-1, -1};
    return spot;
}

bool holy_aura_enrage(monsters& monster) {
    if (!holy_god(you.religion) || !monster_is_unholy(monster))
        return false;
    if (monster.attitude != ATT_HOSTILE) {
        monster.attitude = ATT_HOSTILE;
        if (see_grid(monster.pos()) && player_monster_visible(monster))
            mpr(monster.name(0) + " is enraged by your holy aura!");
    }
    return true;
}

int summon_monster_near(int type, int summon_degree, int behaviour, int x, int y, int foe, int extra, bool band,
                        bool exact, bool skip_aura) {
    // Searched even for an exact summon, as the fallback when (x, y) turns out solid or occupied.
    // The exact cell is tested for solid terrain but not for the type's habitat.
    coord_def spot = summon_spot_near(type, x, y);
    // Never onto the player, who has no mark in the monster grid.
    if (exact && in_bounds(x, y) && !feature_is_solid(feature_at(coord_def(x, y))) &&
        current_level.monster_grid[x][y] == NO_MONSTER && coord_def(x, y) != you.grid_pos)
        spot = coord_def(x, y);
    int slot = -1;
    // The spot was chosen near (x, y): the summon goes exactly there.
    if (spot.x >= 0)
        slot = place_monster_at(type, behaviour, foe, true, spot.x, spot.y, you.level_type, PROX_ANYWHERE, extra,
                                summon_degree, band);
    if (slot < 0) {
        if (in_bounds(x, y) && see_grid(x, y))
            mpr("You see a puff of smoke.");
        return -1;
    }
    monsters& monster = current_level.mons[slot];
    // The leader needs its abjuration here because place_monster_full sets it up with degree 0 and
    // passes the real degree to followers alone. Degrees outside 1 to 6 add none.
    if (summon_degree >= 1 && summon_degree <= 6)
        monster_add_enchantment(monster, monster_enchantment(ench_abjuration, summon_degree, ench_source_other, 0));
    if (behaviour > 7) {
        add_request_flags(monster, behaviour);
        const bool enraged = !skip_aura && holy_aura_enrage(monster);
        if (!enraged && behaviour == beh_charmed)
            add_charm(monster);
        alert_to_player(monster);
    }
    // Invisible two times in three.
    if (monster.type == MONS_ILLUSORY_RAKSHASA && !one_chance_in(3))
        monster_add_enchantment(monster, monster_enchantment(ench_invisible, 0, ench_source_other, 0));
    return slot;
}

// Centring on the player makes find_free_spot refuse the centre and accept just cells in view, so
// the summon appears within 2 cells where the player can see it.
int summon_near_player(int type, int summon_degree, int behaviour, int foe, int extra) {
    return summon_monster_near(type, summon_degree, behaviour, you.grid_pos.x, you.grid_pos.y, foe, extra, false,
                               false, false);
}

int summon_near_player(int type, int summon_degree, int behaviour) {
    return summon_near_player(type, summon_degree, behaviour, behaviour == beh_hostile ? FOE_PLAYER : you.pet_target);
}

bool summon_placed(int slot) { return slot >= 0 && slot < MAX_MONSTERS; }
