// The passes over a laid-out level.
#include "levelgen/level_passes.h"

#include "core/branch.h"
#include "core/hex_region.h"
#include "world/level_state.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "levelgen/area_fill.h"
#include "levelgen/grid_primitives.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

constexpr int pandemonium_gate_mutation = 51;
// random2(14) gives 10, 12 or 13 rarely enough that this is never reached by chance.
constexpr int altar_redraw_limit = 1000;

// Returns a reference, so callers can assign through it to change the live grid.
dungeon_feature_type& grid_at(const coord_def& c) { return current_level.feature_grid(c); }

dungeon_feature_type neighbour(const hex_pos& p, const hex_vec& d) {
    return current_level.feature_grid(p + d);
}

// Steps from start until the walk meets floor beside it; the steps beyond the first, or -1
// when it leaves the digging area.
int corridor_length(const coord_def& start, const coord_def& step) {
    coord_def cur = start;
    for (int j = 0;; ++j) {
        cur += step;
        // Checked before the neighbours are read, so those reads never go further than one cell
        // outside the digging area.
        if (cur.x < 6 || cur.x > 105 || cur.y < 6 || cur.y > 105)
            return -1;
        // The first cell beyond the room is exempt, so floor lying right against it does not end
        // the walk. Example: from x = 20 going right with floor at x = 25, the walk stops at x =
        // 24 with j = 3.
        if (j >= 1 && (grid_at(cur + coord_def(1, 0)) == feat::floor ||
                       grid_at(cur + coord_def(-1, 0)) == feat::floor ||
                       grid_at(cur + coord_def(0, 1)) == feat::floor ||
                       grid_at(cur + coord_def(0, -1)) == feat::floor))
            return j;
    }
}

void dig_corridor(const coord_def& start, const coord_def& step, int cells) {
    coord_def c = start;
    for (int i = 0; i < cells; ++i, c += step) {
        // The room's own wall at the start becomes its door, as does any other special wall the
        // corridor crosses.
        if (grid_at(c) == feat::builder_special_wall)
            grid_at(c) = feat::closed_door;
        const int next = grid_at(c + step);
        // Looks one cell ahead: while a feature numbered below floor follows, the present cell is
        // opened whatever it is. The first cell is exempt, which preserves the door just made
        // there.
        if (i >= 1 && next >= 2 && next <= 66)
            grid_at(c) = feat::builder_special_floor;
        // Opens the last cell, whose next cell is already floor and so fails the test above. The
        // special floor becomes ordinary floor later, in lay_out_level.
        if (grid_at(c) == feat::rock_wall)
            grid_at(c) = feat::builder_special_floor;
    }
}

void flood_swamp_cell(dungeon_feature_type& f) {
    // The tests run on the updated value: a door first becomes floor and then, like other floor,
    // has one chance in three of turning into shallow water.
    if (f == feat::closed_door || f == feat::secret_door)
        f = feat::floor;
    if (f == feat::floor && one_chance_in(3))
        f = feat::shallow_water;
    if (f == feat::rock_wall) {
        // Of six equal outcomes, 0 leaves the rock, 1 and 2 give deep water, and 3 to 5 shallow
        // water.
        const int r = random2(6);
        if (r == 1 || r == 2)
            f = feat::deep_water;
        else if (r >= 3)
            f = feat::shallow_water;
    }
}

// Tries each of the six directions as the solid side of a frame: the neighbour next to it must be
// open, and either the one after that or the opposite one solid. A door standing in open floor
// fails, and so does one enclosed on all six sides.
bool door_confirmed(const hex_pos& door) {
    for (const hex_vec& d : hex_neighbour_steps) {
        if (!feature_is_solid(neighbour(door, d)))
            continue;
        if (!feature_is_solid(neighbour(door, d.rotated(1))) &&
            (feature_is_solid(neighbour(door, d.rotated(2))) || feature_is_solid(neighbour(door, -d))))
            return true;
    }
    return false;
}

int rock_neighbours(const hex_pos& p) {
    int count = 0;
    for (const hex_vec& d : hex_neighbour_steps)
        count += neighbour(p, d) == feat::rock_wall;
    return count;
}

// Each of the 25 cells must be floor, rock or a door and hold no monster, so a chamber never
// overwrites water, stairs or other features.
bool altar_block_fits(int x0, int y0) {
    bool has_floor = false;
    for (int x = x0; x < x0 + 5; ++x)
        for (int y = y0; y < y0 + 5; ++y) {
            const int f = current_level.feature_grid[x][y];
            if (f != feat::floor && f != feat::rock_wall && f != feat::closed_door &&
                f != feat::secret_door)
                return false;
            if (current_level.monster_grid[x][y] != NO_MONSTER)
                return false;
            has_floor = has_floor || f == feat::floor;
        }
    // A block of nothing but rock is refused, as the chamber would be cut off; one floor cell ties
    // it to space already open.
    return has_floor;
}

int any_altar() {
    constexpr dungeon_feature_type altars[] = {
        feat::altar_zin,    feat::altar_shining_one, feat::altar_kikubaaqudgha,
        feat::altar_xom,    feat::altar_okawaru,     feat::altar_makhleb,
        feat::altar_sif_muna, feat::altar_trog,      feat::altar_elyvilon};
    return altars[random2(9)];
}

// Draws are offsets from altar_zin, so the altar features must be numbered consecutively. Offsets
// 10, 12 and 13 are drawn again, leaving 11 equally likely altars. Running out of draws vetoes the
// level.
int ordinary_altar() {
    for (int draw = 0; draw < altar_redraw_limit; ++draw) {
        const int r = random2(14);
        if (r != 10 && r != 12 && r != 13)
            return feat::altar_zin + r;
    }
    level_veto = true;
    return feat::floor;
}

int branch_altar() {
    switch (you.branch) {
    case BRANCH_ORCISH_MINES: {
        constexpr dungeon_feature_type mines[] = {feat::altar_vehumet, feat::altar_makhleb,
                                                  feat::altar_okawaru, feat::altar_trog,
                                                  feat::altar_xom};
        // Half the draws give Beogh; the rest index the five-entry table, so each god there has
        // one chance in 10.
        const int r = random2(10);
        return r < 5 ? mines[r] : feat::altar_beogh;
    }
    case BRANCH_ELVEN_HALLS: {
        constexpr dungeon_feature_type halls[] = {feat::altar_vehumet, feat::altar_sif_muna,
                                                  feat::altar_xom, feat::altar_makhleb};
        return halls[random2(4)];
    }
    case BRANCH_VAULTS: {
        // Entries listed twice are twice as likely: Okawaru and Zin have two chances in 7 each,
        // the others one.
        constexpr dungeon_feature_type vaults[] = {
            feat::altar_elyvilon, feat::altar_sif_muna, feat::altar_shining_one,
            feat::altar_okawaru,  feat::altar_okawaru,  feat::altar_zin, feat::altar_zin};
        return vaults[random2(7)];
    }
    case BRANCH_HALL_OF_BLADES: return feat::altar_okawaru;
    case BRANCH_CRYPT: return coinflip() ? feat::altar_kikubaaqudgha : feat::altar_yredelemnul;
    case BRANCH_TOMB: return feat::altar_kikubaaqudgha;
    default: return ordinary_altar();
    }
}

}  // namespace

void connect_special_room(special_room& room) {
    if (!room.created)
        return;
    // Each attempt picks a random side and a random point on it, then looks straight outwards. If
    // no attempt meets floor, nothing is dug and hooked_up stays false.
    for (int attempt = 0; attempt < 101; ++attempt) {
        coord_def start;
        coord_def step;
        switch (random2(4)) {
        case 0: start = {room.x1 + random2(room.x2 - room.x1), room.y1}; step = {0, -1}; break;
        case 1: start = {room.x1 + random2(room.x2 - room.x1), room.y2}; step = {0, 1}; break;
        case 2: start = {room.x1, room.y1 + random2(room.y2 - room.y1)}; step = {-1, 0}; break;
        default: start = {room.x2, room.y1 + random2(room.y2 - room.y1)}; step = {1, 0}; break;
        }
        const int j = corridor_length(start, step);
        if (j < 0)
            continue;
        // The length j leaves out the starting wall and the first cell beyond it, hence the 2.
        // With start x = 20 and j = 3, five cells are dug, 20 to 24, and the floor at 25 is met.
        dig_corridor(start, step, j + 2);
        room.hooked_up = true;
        return;
    }
}

void flood_swamp() {
    // Only cells within 45 of the centre are flooded; anything beyond keeps its features.
    for (const hex_vec& offset : hex_disc(45))
        flood_swamp_cell(current_level.feature_grid(level_centre + offset));
}

// Doors are judged on the live grid in scan order, so one that has become floor counts as floor
// when a neighbouring door is judged.
void fix_up_doors() {
    for (int x = 1; x < 111; ++x)
        for (int y = 1; y < 111; ++y)
            if (current_level.feature_grid[x][y] == feat::closed_door &&
                !door_confirmed(hex_pos(x, y)))
                current_level.feature_grid[x][y] = feat::floor;
}

void hide_doors() {
    for (int x = 1; x < 111; ++x)
        for (int y = 1; y < 111; ++y) {
            if (current_level.feature_grid[x][y] != feat::closed_door)
                continue;
            // One door in four is a candidate, and it needs at least two neighbours of plain rock.
            // Special walls are not yet rock when this runs, so they do not count.
            if (one_chance_in(4) && map_mask_allows(coord_def(x, y), BMASK_NO_SECRET_DOORS) &&
                rock_neighbours(hex_pos(x, y)) > 1)
                current_level.feature_grid[x][y] = feat::secret_door;
        }
}

void edge_deep_water(int level_number) {
    for (int x = 10; x <= 101; ++x)
        for (int y = 10; y <= 101; ++y) {
            // Only deep water spreads an edge, and cells that a map has protected from pool
            // changes are skipped.
            if (current_level.feature_grid[x][y] != feat::deep_water ||
                !map_mask_allows(coord_def(x, y), BMASK_NO_POOL_FIXUP))
                continue;
            for (const hex_vec& d : hex_neighbour_steps) {
                dungeon_feature_type& f = current_level.feature_grid(hex_pos(x, y) + d);
                // Floor and every feature numbered above it.
                if (f > 66 && random2(100) < 80 - 4 * level_number)
                    f = feat::shallow_water;
            }
        }
}

void convert_pandemonium_stairs() {
    // With the mutation, one up staircase in 5 on average becomes a way out instead of one in 50;
    // the rest turn into floor.
    const int gate_odds = you.mutation[pandemonium_gate_mutation] ? 5 : 50;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            dungeon_feature_type& f = current_level.feature_grid[x][y];
            if (f >= feat::stone_stairs_up_i && f <= feat::rock_stairs_up)
                f = one_chance_in(gate_odds) ? feat::exit_pandemonium : feat::floor;
            if (f >= feat::enter_labyrinth && f <= feat::rock_stairs_down)
                f = feat::transit_pandemonium;
        }
}

// Floor stands for no altar. A chamber that gets it is still cleared, but its centre stays bare.
int random_altar_feature() {
    if (player_in_branch(BRANCH_SLIME_PITS) || player_in_branch(BRANCH_TEMPLE) ||
        you.level_type == LEVEL_LABYRINTH)
        return feat::floor;
    // Inside the Dungeon and its branches, one altar in five ignores the branch's preferences.
    if (you.level_type != LEVEL_DUNGEON || one_chance_in(5))
        return any_altar();
    return branch_altar();
}

void place_altar_chamber() {
    for (int attempt = 0; attempt < 5000; ++attempt) {
        // The corner lies in x 13 to 67 and y 13 to 57, so the 5 by 5 block reaches at most x 71
        // and y 61.
        const int x0 = 13 + random2(55);
        const int y0 = 13 + random2(45);
        if (!altar_block_fits(x0, y0))
            continue;
        // The whole block is cleared, doors and rock included, before the altar goes into its
        // middle cell. When no block fits in 5000 draws the level simply goes without, with no
        // veto.
        for (int x = x0; x < x0 + 5; ++x)
            for (int y = y0; y < y0 + 5; ++y)
                current_level.feature_grid[x][y] = feat::floor;
        current_level.feature_grid[x0 + 2][y0 + 2] = dungeon_feature_type{random_altar_feature()};
        return;
    }
}

void place_branch_altars() {
    // Depth counts from 0, so the first four levels get no altars from this pass.
    if (you.level_type != LEVEL_DUNGEON || you.depth < 4)
        return;
    // Each success allows another roll at a fifth of the odds, and the first failure ends it. A
    // chance of 50 goes on to 10, then 2, then 0, so at most three chambers.
    for (int a = your_branch().altar_chance; a > 0 && random2(100) < a; a /= 5)
        place_altar_chamber();
}

void check_separate_areas(int vaults_before) {
    // An area count of 0 means there is nothing to compare with. Counting is also skipped when no
    // vault was added, as nothing in this phase then divided the level.
    if (level_veto || areas_before_vaults == 0 ||
        static_cast<int>(placed_vaults.size()) == vaults_before)
        return;
    // Vaults may join areas but not split them: 3 before and 4 now vetoes the try, while 2 now is
    // accepted.
    if (count_open_areas() > areas_before_vaults)
        level_veto = true;
}

// Draws cells until one is bare floor without a monster. The feature is required, so when the
// draws run out the whole try is vetoed instead of going on without it.
void place_feature_on_empty_floor(int feature) {
    for (int draw = 0; draw < empty_floor_draw_limit; ++draw) {
        const int x = random2(102);
        const int y = random2(102);
        if (current_level.feature_grid[x][y] == feat::floor &&
            current_level.monster_grid[x][y] == NO_MONSTER) {
            current_level.feature_grid[x][y] = dungeon_feature_type{feature};
            return;
        }
    }
    level_veto = true;
}

int carve_cross() {
    // Gives 1 to 5, so each arm is 2r + 1 cells wide, from 3 to 11. The arms cross at (40, 35),
    // and only rock is carved, so other features in their way survive.
    const int r = 5 - random2(5);
    replace_in_box(10, 35 - r, 70, 35 + r, feat::rock_wall, feat::floor, 0);
    replace_in_box(40 - r, 10, 40 + r, 60, feat::rock_wall, feat::floor, 0);
    return one_chance_in(4) ? 2 : 3;
}
