/*
 * Searches the level's shop records for a cell, passing over SHOP_NONE entries; the first match
 * wins.
 */
#include "items/shop_lookup.h"

#include "world/level_state.h"

const shop_record* shop_at(int x, int y) {
    for (const shop_record& shop : current_level.shops)
        if (shop.type != SHOP_NONE && shop.x == x && shop.y == y)
            return &shop;
    return nullptr;
}
