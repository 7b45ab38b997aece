#include "world/cloud.h"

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
