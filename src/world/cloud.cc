/*
 * Keeps the level's cloud table, cloud grid and cloud count in step. A cloud is one slot of the
 * table, and the grid cell at its position holds that slot's number, so creating, moving and
 * deleting a cloud write both. The placing functions settle which slot a new cloud gets, freeing
 * one where needed, and leave the writing to create_cloud. The remaining functions answer
 * questions from a cloud's type, decay or owner.
 */
#include "world/cloud.h"

#include "core/random.h"
#include "world/killer_kind.h"
#include "world/level_state.h"

bool cloud_is_opaque(int cloud_index) {
    if (cloud_index < 0 || cloud_index >= MAX_CLOUDS)
        return false;
    switch (current_level.cloud_table[cloud_index].type) {
    case CLOUD_GREY_SMOKE:
    case CLOUD_BLUE_SMOKE:
    case CLOUD_PURPLE_SMOKE:
    case CLOUD_STEAM:
    case CLOUD_BLACK_SMOKE:
        return true;
    default:
        return false;
    }
}

bool delete_cloud(int cloud_index) {
    if (cloud_index < 0 || cloud_index >= MAX_CLOUDS)
        return false;
    cloud_record& cloud = current_level.cloud_table[cloud_index];
    if (cloud.type == 0)
        return false;
    // Cleared only while the cell still names this slot, so a cell since taken by another cloud
    // keeps it. This must come before the record is reset, which wipes x and y.
    if (current_level.cloud_grid[cloud.x][cloud.y] == cloud_index)
        current_level.cloud_grid[cloud.x][cloud.y] = NO_CLOUD;
    cloud = cloud_record{0, 0, 0, 0, 2};
    if (current_level.cloud_count > 0)
        --current_level.cloud_count;
    return true;
}

void move_cloud(int cloud_index, int x, int y) {
    if (cloud_index < 0 || cloud_index >= MAX_CLOUDS)
        return;
    cloud_record& cloud = current_level.cloud_table[cloud_index];
    // The old cell is released before x and y change, as the record alone tells where the cloud
    // was. The new cell is overwritten whatever it holds, so the caller must choose a free one
    // inside the arrays.
    if (current_level.cloud_grid[cloud.x][cloud.y] == cloud_index)
        current_level.cloud_grid[cloud.x][cloud.y] = NO_CLOUD;
    cloud.x = x;
    cloud.y = y;
    current_level.cloud_grid[x][y] = static_cast<unsigned char>(cloud_index);
}

void clear_all_clouds() {
    for (cloud_record& cloud : current_level.cloud_table)
        cloud = cloud_record{0, 0, 0, 0, 2};
    current_level.cloud_count = 0;
    current_level.cloud_grid.init(NO_CLOUD);
}

bool cloud_type_is_harmful(int type) {
    switch (type) {
    case CLOUD_FLAME:
    case CLOUD_NOXIOUS_FUMES:
    case CLOUD_FREEZING_VAPOUR:
    case CLOUD_POISON_GASES:
    case CLOUD_STEAM:
    case CLOUD_FOUL_PESTILENCE:
        return true;
    default:
        return false;
    }
}

bool cloud_type_spreads(int type) {
    return type == CLOUD_GREY_SMOKE || type == CLOUD_STEAM || type == CLOUD_BLACK_SMOKE;
}

bool cloud_is_replaceable(const cloud_record& cloud) {
    const int type = cloud.type;
    // The range covers types 5 to 8. Flame is not listed, so it gives way at decay 20 but stays at
    // 21.
    return type == CLOUD_NOXIOUS_FUMES || (type >= CLOUD_GREY_SMOKE && type <= CLOUD_STEAM) ||
           type == CLOUD_BLACK_SMOKE || type == CLOUD_THIN_MIST || cloud.decay <= 20;
}

namespace {

int first_free_cloud_slot() {
    for (int slot = 0; slot < MAX_CLOUDS; ++slot)
        if (current_level.cloud_table[slot].type == 0)
            return slot;
    return NO_CLOUD;
}

// A full table frees its first replaceable cloud, else a random one.
int slot_from_full_table() {
    for (int slot = 0; slot < MAX_CLOUDS; ++slot)
        if (cloud_is_replaceable(current_level.cloud_table[slot])) {
            delete_cloud(slot);
            return slot;
        }
    const int slot = random2(MAX_CLOUDS);
    delete_cloud(slot);
    return slot;
}

int cloud_index_at(int x, int y) {
    const int here = current_level.cloud_grid[x][y];
    // Folds grid values past the table into NO_CLOUD, so callers test for one value and may index
    // the table with any other.
    return here < MAX_CLOUDS ? here : NO_CLOUD;
}

}  // namespace

void create_cloud(int cloud_index, int type, int x, int y, int decay, int owner) {
    if (cloud_index < 0 || cloud_index >= MAX_CLOUDS)
        return;
    current_level.cloud_table[cloud_index] = cloud_record{x, y, type, decay, owner};
    current_level.cloud_grid[x][y] = static_cast<unsigned char>(cloud_index);
    // Counts up on every call, so the slot must be free beforehand or the count would exceed the
    // slots in use.
    ++current_level.cloud_count;
}

bool place_cloud(int type, int x, int y, int lifetime, int owner) {
    if (!inside_array_margin(x, y, 0))
        return false;
    int slot = NO_CLOUD;
    if (const int here = cloud_index_at(x, y); here != NO_CLOUD) {
        // Tested before anything is deleted, so a refusal leaves the level unchanged.
        if (!cloud_is_replaceable(current_level.cloud_table[here]))
            return false;
        delete_cloud(here);
        // Reusing the slot just freed means that a full table loses no second cloud.
        slot = here;
    } else if (current_level.cloud_count >= MAX_CLOUDS) {
        slot = slot_from_full_table();
    }
    if (slot == NO_CLOUD)
        slot = first_free_cloud_slot();
    if (slot == NO_CLOUD)
        return false;
    create_cloud(slot, type, x, y, lifetime * 10, owner);
    return true;
}

bool place_new_cloud(int type, int x, int y, int lifetime, int owner) {
    // The bounds test comes first because cloud_index_at reads the grid without checking x and y.
    if (!in_bounds(x, y) || cloud_index_at(x, y) != NO_CLOUD)
        return false;
    return place_cloud(type, x, y, lifetime, owner);
}

// A cell that already names a cloud is refused too: taking it would orphan that cloud's slot.
bool place_cloud_in_free_slot(int type, int x, int y, int decay, int owner) {
    if (!inside_array_margin(x, y, 0) || current_level.cloud_grid[x][y] != NO_CLOUD)
        return false;
    const int slot = first_free_cloud_slot();
    if (slot == NO_CLOUD)
        return false;
    create_cloud(slot, type, x, y, decay, owner);
    return true;
}

int random_smoke_type() { return CLOUD_GREY_SMOKE + random2(3); }

int steam_cloud_strength(const cloud_record& cloud) {
    if (cloud.decay > 60)
        return 16;
    // Integer division joins the fixed values at both ends: decay 60 gives 800 / 50 = 16 and decay
    // 10 gives 150 / 50 = 3.
    if (cloud.decay > 9)
        return (13 * cloud.decay + 20) / 50;
    return 3;
}

int cloud_killer_kind(const cloud_record& cloud) { return cloud.owner == 0 ? kill_you_missile : kill_mon_missile; }
