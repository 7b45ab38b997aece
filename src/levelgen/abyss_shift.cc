// Keeping the player in the middle of the Abyss: a fresh area on arrival or teleport, and the shift of the ground round the player to the anchor.
#include "levelgen/abyss_shift.h"

#include <vector>

#include "world/cloud.h"
#include "core/hex_region.h"
#include "world/level_state.h"
#include "core/random.h"
#include "items/item_chains.h"
#include "items/level_item_removal.h"
#include "items/level_items.h"
#include "names/feature_names.h"
#include "levelgen/abyss_terrain.h"
#include "levelgen/abyss_transit.h"
#include "levelgen/layout_support.h"
#include "levelgen/level_colours.h"
#include "levelgen/pandemonium_monsters.h"
#include "magic/landing_cells.h"
#include "world/monster.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_transit.h"
#include "player/square_move.h"
#include "world/player.h"

namespace {

// Moves the player within the Abyss in one of two ways. Relocation tries random landing cells
// first and otherwise empties the level and builds a new area round the anchor. A shift loses what
// lies beyond the kept radius, carries the disc round the player to the anchor, and then has new
// terrain and monsters made. Both work directly on the grids and tables of current_level, where a
// grid cell and the record it points to must agree. Both also rely on feature 0 marking the cells
// that abyss_generate_area may fill.
constexpr int relocate_draws = 100;
constexpr int kept_radius = 10;
constexpr int fresh_monsters = 15;
constexpr int random_monster_type = 1000;
constexpr int behaviour_hostile = 11;
constexpr int out_of_sight = 2;  // a random spot the player does not see
constexpr int no_god = 250;

void move_player_to(const coord_def& c) { player_set_square_xy(c.x, c.y); }

void lose_every_monster() {
    for (monsters& m : current_level.mons)
        if (m.is_alive())
            abyss_lose_monster(m);
}

void lose_every_item() {
    for (int i = 0; i < MAX_ITEMS; ++i)
        if (item_record_in_use(current_level.items[i])) {
            // The mark must come first, while the record still holds the item.
            mark_lost_in_abyss(current_level.items[i]);
            destroy_level_item(i, false);
        }
}

// Resets only the grid entries, not the records they point to. Monsters, items and clouds must be
// lost beforehand, or their records would live on without a cell.
void wipe_cell(int x, int y) {
    current_level.feature_grid[x][y] = dungeon_feature_type{0};
    current_level.item_grid[x][y] = NO_ITEM;
    current_level.monster_grid[x][y] = NO_MONSTER;
    current_level.cloud_grid[x][y] = NO_CLOUD;
}

void new_abyss_area() {
    choose_pandemonium_monster_set();
    set_pandemonium_colours();
    lose_every_monster();
    lose_every_item();
    for (int c = 0; c < MAX_CLOUDS; ++c)
        delete_cloud(c);
    for (int x = 10; x <= 102; ++x)
        for (int y = 10; y <= 102; ++y)
            wipe_cell(x, y);
    move_player_to(abyss_anchor);
    abyss_generate_area(10, 10, 102, 102);
    // The generator may have put a wall or lava under the player, so the floor is forced
    // afterwards. The altar search comes later still and skips its centre, which keeps this cell
    // floor.
    set_feature(you.position(), feat::floor);
    if (one_chance_in(5))
        place_feature_near(you.position(), 8, feat::floor, feat::altar_lugonu, 50);
    place_transit_monsters_at_random();
}

// Distance 10 itself still counts as near, so the outermost ring of the disc is kept.
bool far_from(const coord_def& a, const coord_def& b) { return hex_distance(a, b) > kept_radius; }

void lose_outer_ground(const coord_def& player) {
    for (monsters& m : current_level.mons)
        if (m.is_alive() && far_from(m.position(), player))
            abyss_lose_monster(m);
    for (int x = 5; x <= 106; ++x)
        for (int y = 5; y <= 106; ++y) {
            if (!far_from(coord_def(x, y), player))
                continue;
            current_level.feature_grid[x][y] = dungeon_feature_type{0};
            destroy_cell_items(x, y);
            const int m = current_level.monster_grid[x][y];
            // Catches a monster that the grid places here although its own position passed the
            // first loop. Slots already emptied fail is_alive, so no monster is sent to the
            // transit list twice.
            if (m != NO_MONSTER && current_level.mons[m].is_alive())
                abyss_lose_monster(current_level.mons[m]);
            current_level.monster_grid[x][y] = NO_MONSTER;
        }
}

// A snapshot of one cell and the place it goes to; items, monster and cloud are indices into the
// level's tables, not copies of the records.
struct kept_cell {
    coord_def dst;
    dungeon_feature_type feature;
    int items;
    int monster;
    int cloud;
};

// Every source is read and emptied before any destination is written, since the two discs
// may share cells.
std::vector<kept_cell> take_kept_disc(const coord_def& player) {
    std::vector<kept_cell> kept;
    for (const hex_vec& v : hex_disc(kept_radius)) {
        // The same hex offset is applied to the player and to the anchor, so the disc keeps its
        // shape. With the player at (50,35), cell (47,35) lies in both discs.
        const coord_def src = (hex_pos(player) + v).cell;
        const coord_def dst = (hex_pos(abyss_anchor) + v).cell;
        if (!inside_array_margin(src.x, src.y, 0) || !inside_array_margin(dst.x, dst.y, 0))
            continue;
        kept.push_back({dst, current_level.feature_grid(src), current_level.item_grid(src),
                        current_level.monster_grid(src), current_level.cloud_grid(src)});
        // Without this, an item chain or monster would stay listed at its old cell as well as the
        // new one.
        current_level.item_grid(src) = NO_ITEM;
        current_level.monster_grid(src) = NO_MONSTER;
    }
    return kept;
}

void put_kept_disc(const std::vector<kept_cell>& kept) {
    for (const kept_cell& k : kept) {
        current_level.feature_grid(k.dst) = k.feature;
        current_level.item_grid(k.dst) = k.items;
        // Moving the head index moves the whole chain, but each item also stores its own
        // coordinates, and these must follow.
        for_each_chain_item(k.items, [&](int i) {
            current_level.items[i].x = static_cast<short>(k.dst.x);
            current_level.items[i].y = static_cast<short>(k.dst.y);
        });
        current_level.monster_grid(k.dst) = static_cast<unsigned char>(k.monster);
        if (k.monster != NO_MONSTER)
            current_level.mons[k.monster].set_position(k.dst);
    }
    // Clouds move by their slots, so the order of the moves does not matter.
    for (const kept_cell& k : kept)
        if (k.cloud != NO_CLOUD)
            move_cloud(k.cloud, k.dst.x, k.dst.y);
}

void delete_clouds_off_centre() {
    for (int c = 0; c < MAX_CLOUDS; ++c) {
        const cloud_record& cloud = current_level.cloud_table[c];
        // The box is the anchor (45,35) plus and minus 10, so its numbers must change with
        // abyss_anchor and kept_radius. It tests positions after the move; run earlier, it would
        // delete clouds about to be carried along.
        if (cloud.type != 0 && (cloud.x < 35 || cloud.x > 55 || cloud.y < 25 || cloud.y > 45))
            delete_cloud(c);
    }
}

}  // namespace

bool abyss_needs_shift(const coord_def& player) {
    return player.x < 16 || player.x > 95 || player.y < 16 || player.y > 95;
}

void abyss_relocate_player(bool new_area) {
    if (!new_area)
        for (int draw = 0; draw < relocate_draws; ++draw) {
            // Both coordinates fall in 16 to 95, the range that abyss_needs_shift accepts, so the
            // landing does not itself call for a shift. Drawing x in its own statement fixes the
            // order of the draws.
            const int x = random2(80) + 16;
            const coord_def c(x, random2(80) + 16);
            if (is_landing_cell(c)) {
                move_player_to(c);
                return;
            }
        }
    new_abyss_area();
}

void abyss_shift_area() {
    // Copied before move_player_to changes it, since both the loss and the disc are measured from
    // the old position.
    const coord_def player = you.position();
    lose_outer_ground(player);
    put_kept_disc(take_kept_disc(player));
    delete_clouds_off_centre();
    move_player_to(abyss_anchor);
    abyss_generate_area(5, 5, 107, 107);
    // Monsters come after the terrain, so that they are placed on the finished ground.
    for (int i = 0; i < fresh_monsters; ++i)
        place_monster_at(random_monster_type, behaviour_hostile, NO_MONSTER, false, 1, 1,
                         LEVEL_ABYSS, out_of_sight, no_god, 0, false);
    place_transit_monsters_at_random();
}
