#include "travel/stash_store.h"

#include <tuple>

#include "core/global_resets.h"
#include "items/shop_lookup.h"
#include "items/shop_names.h"
#include "world/shop_record.h"
#include "travel/level_identity.h"

stash_store stash_tracker;

void reset_stash_tracker() { stash_tracker.clear(); }

static const global_reset_registration reset_stash_tracker_registration(
    320, reset_stash_tracker, {"stash_tracker"});

void forget_special_level_stashes() {
    stash_tracker.forget_level_type(LEVEL_PANDEMONIUM);
    stash_tracker.forget_level_type(LEVEL_PORTAL_VAULT);
}

void shop_info::reset() {
    items.clear();
    visited = true;
}

void shop_info::add_item(const item_record& item, int price) { items.push_back({item, price}); }

shop_info* level_stashes::find_shop(int x, int y) {
    for (shop_info& shop : shops)
        if (shop.x == x && shop.y == y)
            return &shop;
    return nullptr;
}

shop_info& level_stashes::get_shop(int x, int y) {
    if (shop_info* found = find_shop(x, y))
        return *found;
    shop_info shop;
    shop.x = x;
    shop.y = y;
    const shop_record* record = shop_at(x, y);
    shop.shop_type = record != nullptr ? record->type : -1;
    shop.name = shop_name(x, y);
    shops.push_back(shop);
    return shops.back();
}

level_stashes& stash_store::current_level() {
    const level_id here = current_level_id();
    auto [it, added] = levels.try_emplace(here);
    if (added)
        it->second.place = here;
    return it->second;
}

level_stashes* stash_store::find_level(const level_id& id) {
    const auto it = levels.find(id);
    return it != levels.end() ? &it->second : nullptr;
}

level_stashes* stash_store::find_current_level() {
    const level_id here = current_level_id();
    return level_type_allows_stashes(here.level_type) ? find_level(here) : nullptr;
}

bool level_stashes::needs_visit(int, int) const { return false; }

bool level_stashes::has_enabled_stash(int, int) const { return false; }

shop_info& stash_store::get_shop(int x, int y) { return current_level().get_shop(x, y); }

void stash_store::forget_level_type(int level_type) {
    std::erase_if(levels, [level_type](const auto& entry) { return entry.first.level_type == level_type; });
}
