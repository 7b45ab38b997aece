/*
 * Writes the current level to four chunks and fills current_level from them, each reader taking
 * the fields in the order its writer put them. Tables are stored whole, empty slots included,
 * because the cloud grid and the monsters' foes refer to entries by slot number. A stored count
 * may be smaller than the table, and the entries past it then keep what they held before the read.
 * The monster grid is not stored: the map reader empties it and the monster reader fills it from
 * the monsters' cells, so the map has to be read before the monsters.
 */
#include "save/game/level_tags.h"

#include "world/level_state.h"
#include "core/string_util.h"
#include "world/cloud.h"
#include "core/saved_value_guard.h"
#include "world/player.h"
#include "save/game/item_monster_records.h"
#include "save/tag_containers.h"
#include "save/game/tagged_file.h"

namespace {

// A foe names a monster slot, no monster or the player.
int checked_foe(int foe) {
    if (foe == NO_MONSTER || foe == FOE_PLAYER)
        return foe;
    return checked_index(foe, 0, MAX_MONSTERS - 1, "monster foe");
}

// Goes column by column with x outermost, and read_cells must loop the same way. No sizes are
// written here; tag_write_level_map puts them ahead of the cells.
void write_cells(tag_cursor& th) {
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            const map_memory_cell& memory = current_level.map_memory[x][y];
            marshall_byte(th, current_level.feature_grid[x][y]);
            marshall_short(th, memory.object);
            marshall_short(th, memory.colour);
            marshall_short(th, memory.flags);
            marshall_byte(th, current_level.cloud_grid[x][y]);
        }
}

void read_cells(tag_cursor& th, int width, int height) {
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            map_memory_cell& memory = current_level.map_memory[x][y];
            // The mask gives a feature number from 0 to 255 whatever the sign of the byte: -56
            // becomes 200.
            current_level.feature_grid[x][y] = dungeon_feature_type{unmarshall_byte(th) & 0xFF};
            memory.object = static_cast<unsigned short>(unmarshall_short(th));
            memory.colour = static_cast<unsigned short>(unmarshall_short(th));
            memory.flags = static_cast<unsigned short>(unmarshall_short(th));
            // No monster stands anywhere until tag_read_level_monsters enters them; doing this
            // after the monsters were read would wipe their cells.
            current_level.monster_grid[x][y] = NO_MONSTER;
            current_level.cloud_grid[x][y] = static_cast<unsigned char>(unmarshall_byte(th));
        }
}

// Slot i must come back as slot i, since cloud_grid holds slot numbers, so unused slots are
// written as well.
void write_clouds(tag_cursor& th) {
    marshall_short(th, current_level.cloud_count);
    marshall_short(th, MAX_CLOUDS);
    for (const cloud_record& cloud : current_level.cloud_table) {
        marshall_byte(th, cloud.x);
        marshall_byte(th, cloud.y);
        marshall_byte(th, cloud.type);
        marshall_short(th, cloud.decay);
        marshall_short(th, cloud.owner);
    }
}

void read_clouds(tag_cursor& th) {
    // This count is provisional until check_clouds has compared it with the table.
    current_level.cloud_count = static_cast<unsigned char>(checked_table_count(unmarshall_short(th), MAX_CLOUDS, "clouds in use"));
    const int stored = checked_table_count(unmarshall_short(th), MAX_CLOUDS, "cloud slots");
    for (int i = 0; i < stored; ++i) {
        cloud_record& cloud = current_level.cloud_table[i];
        cloud.x = unmarshall_byte(th);
        cloud.y = unmarshall_byte(th);
        cloud.type = unmarshall_byte(th);
        cloud.decay = unmarshall_short(th);
        cloud.owner = unmarshall_short(th);
    }
}

// The cloud must still be in use, that is of a type other than CLOUD_NONE, or the count would fall
// twice for it. The grid is left alone here; the passes of drop_stray_clouds see to it.
void drop_cloud(cloud_record& cloud) {
    cloud.type = CLOUD_NONE;
    --current_level.cloud_count;
}

// A damaged grid may name a slot whose cloud stands elsewhere, which would show and act on two
// cells; such an index goes, and so do a cloud of no known type and a cloud its own cell does
// not name, so that each cloud in use is named by its cell alone.
void drop_stray_clouds(int width, int height) {
    // Goes first, so that the grid pass below finds such a cloud as CLOUD_NONE and clears the cell
    // that names it.
    for (cloud_record& cloud : current_level.cloud_table)
        if (cloud.type < CLOUD_NONE || cloud.type > CLOUD_THIN_MIST)
            drop_cloud(cloud);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            unsigned char& index = current_level.cloud_grid[x][y];
            if (index == NO_CLOUD)
                continue;
            // The index is compared with the table size before it is used, so a number past the
            // end gives a null pointer, not a read outside the table.
            const cloud_record* cloud = index < MAX_CLOUDS ? &current_level.cloud_table[index] : nullptr;
            if (!cloud || cloud->type == CLOUD_NONE || cloud->x != x || cloud->y != y)
                index = NO_CLOUD;
        }
    // Example: slots 3 and 7 both claim cell (10, 12) and the grid says 7. The pass above keeps
    // the 7, as that cloud does stand there; here slot 3 finds 7 instead of 3 and is dropped,
    // which lowers the count from 2 to 1.
    for (int i = 0; i < MAX_CLOUDS; ++i) {
        cloud_record& cloud = current_level.cloud_table[i];
        if (cloud.type != CLOUD_NONE && current_level.cloud_grid[cloud.x][cloud.y] != i)
            drop_cloud(cloud);
    }
}

// The clouds in use lie on the map, the count is theirs, and the grid names only clouds on
// their own cells: the cloud code indexes the grid by a cloud's cell and the table by the
// grid, and the monsters' steps leave the grid unread while the count is 0.
void check_clouds(int width, int height) {
    // The recount includes clouds of unknown type and must come before drop_stray_clouds, which
    // lowers the stored count once for each cloud it drops.
    int in_use = 0;
    for (const cloud_record& cloud : current_level.cloud_table) {
        if (cloud.type == CLOUD_NONE)
            continue;
        ++in_use;
        // drop_stray_clouds indexes the grid by these two values, so they are checked first.
        checked_index(cloud.x, 0, hex_array_size - 1, "cloud column");
        checked_index(cloud.y, 0, hex_array_size - 1, "cloud row");
    }
    if (in_use != current_level.cloud_count)
        throw save_format_error(
            format_to_string("%d clouds counted in use, %d in the table", current_level.cloud_count, in_use));
    drop_stray_clouds(width, height);
}

void write_shops(tag_cursor& th) {
    marshall_byte(th, MAX_SHOPS);
    for (const shop_record& shop : current_level.shops) {
        // The name bytes go without a count, so the length of keeper_name is part of the format.
        for (unsigned char seed : shop.keeper_name)
            marshall_byte(th, seed);
        for (int value : {static_cast<int>(shop.x), static_cast<int>(shop.y), static_cast<int>(shop.greed),
                          static_cast<int>(shop.type), static_cast<int>(shop.level)})
            marshall_byte(th, value);
    }
}

void read_shops(tag_cursor& th) {
    const int stored = checked_table_count(unmarshall_byte(th), MAX_SHOPS, "shops");
    for (int i = 0; i < stored; ++i) {
        shop_record& shop = current_level.shops[i];
        for (unsigned char& seed : shop.keeper_name)
            seed = static_cast<unsigned char>(unmarshall_byte(th));
        shop.x = static_cast<unsigned char>(unmarshall_byte(th));
        shop.y = static_cast<unsigned char>(unmarshall_byte(th));
        shop.greed = static_cast<unsigned char>(unmarshall_byte(th));
        shop.type = static_cast<shop_type>(unmarshall_byte(th));
        shop.level = static_cast<unsigned char>(unmarshall_byte(th));
    }
}

}  // namespace

void tag_write_level_map(tag_cursor& th) {
    marshall_float(th, you.elapsed_time);
    marshall_short(th, hex_array_size);
    marshall_short(th, hex_array_size);
    marshall_long(th, current_level.turns_on_level);
    write_cells(th);
    // Colours are run-length encoded, with the callback writing a colour as one byte; the reader's
    // callback must take the same width.
    marshall_grid_rle(
        th, [](tag_cursor& cursor, unsigned short colour) { marshall_byte(cursor, colour); },
        current_level.colour_grid, hex_array_size, hex_array_size);
    write_clouds(th);
    write_shops(th);
    current_level.markers.write(th);
}

void tag_read_level_map(tag_cursor& th, int /*minor*/) {
    current_level.last_visit_time = unmarshall_float(th);
    const int width = checked_table_count(unmarshall_short(th), hex_array_size, "map columns");
    const int height = checked_table_count(unmarshall_short(th), hex_array_size, "map rows");
    current_level.turns_on_level = unmarshall_long(th);
    read_cells(th, width, height);
    current_level.colour_grid.init(0);
    unmarshall_grid_rle(
        th, [](tag_cursor& cursor) { return unmarshall_byte(cursor); }, current_level.colour_grid, hex_array_size,
        hex_array_size);
    read_clouds(th);
    // Needs both the cloud grid from read_cells and the table from read_clouds.
    check_clouds(width, height);
    read_shops(th);
    current_level.markers.read(th);
}

void tag_write_level_items(tag_cursor& th) {
    marshall_short(th, MAX_TRAPS);
    for (const trap_record& trap : current_level.traps) {
        marshall_byte(th, trap.type);
        marshall_byte(th, trap.x);
        marshall_byte(th, trap.y);
    }
    marshall_short(th, MAX_ITEMS);
    for (const item_record& item : current_level.items)
        marshall_item(th, item);
}

void tag_read_level_items(tag_cursor& th, int /*minor*/) {
    const int traps = checked_table_count(unmarshall_short(th), MAX_TRAPS, "traps");
    for (int i = 0; i < traps; ++i) {
        trap_record& trap = current_level.traps[i];
        trap.type = unmarshall_byte(th) & 0xFF;
        trap.x = static_cast<unsigned char>(unmarshall_byte(th));
        trap.y = static_cast<unsigned char>(unmarshall_byte(th));
    }
    const int items = checked_table_count(unmarshall_short(th), MAX_ITEMS, "items");
    for (int i = 0; i < items; ++i)
        unmarshall_item(th, current_level.items[i]);
}

void tag_write_level_monsters(tag_cursor& th) {
    marshall_byte(th, NUM_PANDEMONIUM_MONSTERS);
    for (int type : current_level.pandemonium_monsters)
        marshall_short(th, type);
    marshall_short(th, MAX_MONSTERS);
    marshall_byte(th, NUM_MONSTER_SLOTS);
    for (const monsters& mon : current_level.mons)
        marshall_monster(th, mon);
}

void tag_read_level_monsters(tag_cursor& th, int minor) {
    const int types = checked_table_count(unmarshall_byte(th), NUM_PANDEMONIUM_MONSTERS, "Pandemonium monster types");
    for (int i = 0; i < types; ++i)
        current_level.pandemonium_monsters[i] = unmarshall_short(th);
    const int count = checked_table_count(unmarshall_short(th), MAX_MONSTERS, "monsters");
    unmarshall_byte(th);  // the inventory slots per monster, always 9
    // unmarshall_monster takes no version argument, so the chunk's minor version is put in
    // loading_minor_version while the monsters are read.
    const saved_int_guard minor_version(loading_minor_version, minor);
    for (int i = 0; i < count; ++i) {
        monsters& mon = current_level.mons[i];
        unmarshall_monster(th, mon);
        // An empty slot: its cell is neither checked nor entered in the grid.
        if (mon.type == -1)
            continue;
        checked_index(mon.x, 0, hex_array_size - 1, "monster column");
        checked_index(mon.y, 0, hex_array_size - 1, "monster row");
        // Monster 12 at (30, 7) sets monster_grid[30][7] to 12. If two monsters claim one cell,
        // the higher slot stays.
        current_level.monster_grid[mon.x][mon.y] = static_cast<unsigned char>(i);
    }
}

// Entry i belongs to monster slot i, so empty slots are written too and no slot number is stored.
void tag_write_monster_attitudes(tag_cursor& th) {
    marshall_short(th, MAX_MONSTERS);
    for (const monsters& mon : current_level.mons) {
        marshall_byte(th, mon.attitude);
        marshall_short(th, mon.foe);
    }
}

void tag_read_monster_attitudes(tag_cursor& th) {
    const int count = checked_table_count(unmarshall_short(th), MAX_MONSTERS, "monster attitudes");
    for (int i = 0; i < count; ++i) {
        current_level.mons[i].attitude = unmarshall_byte(th);
        current_level.mons[i].foe = checked_foe(unmarshall_short(th));
    }
}
