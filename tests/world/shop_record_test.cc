/*
 * Checks that a freshly built level has every shop slot free, which means type SHOP_NONE and
 * position (0, 0).
 */
#include "world/shop_record.h"

#include <gtest/gtest.h>

#include <memory>

#include "world/level_state.h"

namespace {

TEST(shop_record, a_new_level_holds_fifteen_free_shop_slots) {
    const auto level = std::make_unique<level_state>();
    ASSERT_EQ(level->shops.size(), MAX_SHOPS);
    for (const shop_record& shop : level->shops) {
        EXPECT_EQ(shop.type, SHOP_NONE);
        EXPECT_EQ(shop.x, 0);
        EXPECT_EQ(shop.y, 0);
    }
}

}  // namespace
