/*
 * Holds what is remembered, by level and then by square. The store creates a level's entry when it
 * is first asked for; within a level, stashes sit in a map under a number made from the square,
 * and shops in a list searched by coordinates. Records refresh themselves, and the level then
 * drops those that have become empty. The single tracker is emptied by the registered reset.
 */
#include "travel/stash_store.h"

#include <algorithm>

#include "core/global_resets.h"
#include "items/autopickup.h"
#include "items/shop_lookup.h"
#include "items/shop_names.h"
#include "travel/level_identity.h"
#include "ui/message.h"
#include "world/player.h"
#include "world/shop_record.h"

stash_store stash_tracker;

void reset_stash_tracker() { stash_tracker.clear(); }

static const global_reset_registration reset_stash_tracker_registration(
    320, reset_stash_tracker, {"stash_tracker"});

void forget_special_level_stashes() {
    // Removal goes by level type alone, so each remembered level of that type is dropped, whatever
    // the rest of its id.
    stash_tracker.forget_level_type(LEVEL_PANDEMONIUM);
    stash_tracker.forget_level_type(LEVEL_PORTAL_VAULT);
}

namespace {

// -1 in either coordinate names the player's square.
coord_def stash_cell(int x, int y) { return x == -1 || y == -1 ? you.position() : coord_def(x, y); }

// Must give the same number as abs_pos in stash_record, or records would be stored under one key
// and looked up under another.
int stash_key(int x, int y) {
    const coord_def c = stash_cell(x, y);
    return c.y * hex_array_size + c.x;
}

}  // namespace

// Prepares the shop for a fresh list through add_item. As visited is set here, a shop to which
// nothing is then added reads as empty rather than unknown.
void shop_info::reset() {
    items.clear();
    visited = true;
}

void shop_info::add_item(const item_record& item, int price) { items.push_back({item, price}); }

stash_record* level_stashes::find_stash(int x, int y) {
    const auto it = stashes.find(stash_key(x, y));
    return it != stashes.end() ? &it->second : nullptr;
}

const stash_record* level_stashes::find_stash(int x, int y) const {
    const auto it = stashes.find(stash_key(x, y));
    return it != stashes.end() ? &it->second : nullptr;
}

shop_info* level_stashes::find_shop(int x, int y) {
    for (shop_info& shop : shops)
        if (shop.x == x && shop.y == y)
            return &shop;
    return nullptr;
}

const shop_info* level_stashes::find_shop(int x, int y) const {
    for (const shop_info& shop : shops)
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
    // -1 stands for a square where the game has no shop record.
    shop.shop_type = record != nullptr ? record->type : -1;
    shop.name = shop_name(x, y);
    shops.push_back(shop);
    return shops.back();
}

void level_stashes::add_stash(int x, int y) {
    if (stash_record* record = find_stash(x, y)) {
        record->update();
        // An existing record whose square no longer holds anything worth remembering is dropped at
        // once, and a new one in that state is never stored.
        if (record->is_empty())
            remove_stash(*record);
        return;
    }
    stash_record fresh(x, y);
    if (!fresh.is_empty())
        stashes.emplace(fresh.abs_pos, std::move(fresh));
}

// Refreshes only a square already remembered and never adds one. True means that a record was
// found, even if the refresh has just removed it.
bool level_stashes::update_stash(int x, int y) {
    stash_record* record = find_stash(x, y);
    if (!record)
        return false;
    record->update();
    if (record->is_empty())
        remove_stash(*record);
    return true;
}

// Destroys the record passed in, so callers must not touch it or any pointer to it afterwards.
void level_stashes::remove_stash(const stash_record& record) { stashes.erase(record.abs_pos); }

void level_stashes::toggle_ignore(int x, int y) {
    bool now_enabled = false;
    if (stash_record* record = find_stash(x, y)) {
        record->enabled = !record->enabled;
        now_enabled = record->enabled;
        // Items may have changed while the square was ignored. When ignoring ends on a bare square
        // the record goes; when it begins the record stays, as a disabled one is never empty.
        record->update();
        if (record->is_empty())
            remove_stash(*record);
    } else {
        // A square without a record counts as watched, so the first toggle ignores it. The record
        // is stored even with no items, unlike in add_stash.
        stash_record fresh(x, y);
        fresh.enabled = false;
        stashes.emplace(fresh.abs_pos, std::move(fresh));
    }
    mpr(now_enabled ? "I'll no longer ignore what I see on this square."
                    : "Ok, I'll ignore what I see on this square.");
}

bool level_stashes::needs_visit(int x, int y) const {
    if (const stash_record* record = find_stash(x, y)) {
        // Something in the pile is in doubt, so only standing on the square can settle the list.
        if (!record->verified)
            return true;
        // A verified square still calls for a visit while it holds something autopickup would
        // take.
        if (std::any_of(record->items.begin(), record->items.end(), item_should_autopickup))
            return true;
    }
    return shop_needs_visit(x, y);
}

bool level_stashes::shop_needs_visit(int x, int y) const {
    const shop_info* shop = find_shop(x, y);
    return shop && !shop->stock_known();
}

bool level_stashes::has_enabled_stash(int x, int y) const {
    const stash_record* record = find_stash(x, y);
    return record && record->enabled;
}

int level_stashes::enabled_stash_count() const {
    return static_cast<int>(std::count_if(stashes.begin(), stashes.end(),
                                          [](const auto& entry) { return entry.second.enabled; }));
}

level_stashes& stash_store::current_level() {
    const level_id here = current_level_id();
    auto [it, added] = levels.try_emplace(here);
    // A new entry does not know its own level yet. The place is needed later as the id of its
    // search hits.
    if (added)
        it->second.place = here;
    return it->second;
}

level_stashes* stash_store::find_level(const level_id& id) {
    const auto it = levels.find(id);
    return it != levels.end() ? &it->second : nullptr;
}

// Unlike current_level, this never creates an entry; null means nothing is remembered or the level
// type allows no stashes.
level_stashes* stash_store::find_current_level() {
    const level_id here = current_level_id();
    return level_type_allows_stashes(here.level_type) ? find_level(here) : nullptr;
}

// Counterpart of current_level, which adds an entry even if nothing is then put in it.
void stash_store::remove_current_level_if_empty() {
    const auto it = levels.find(current_level_id());
    if (it != levels.end() && it->second.size() == 0)
        levels.erase(it);
}

void stash_store::store(level_stashes record) {
    // An empty record is ignored and does not clear an entry already held for that level; any
    // other record replaces that entry whole.
    if (record.size() == 0)
        return;
    // Copied out first, since the record is moved from in the next statement.
    const level_id id = record.place;
    levels.insert_or_assign(id, std::move(record));
}

shop_info& stash_store::get_shop(int x, int y) { return current_level().get_shop(x, y); }

void stash_store::forget_level_type(int level_type) {
    std::erase_if(levels, [level_type](const auto& entry) { return entry.first.level_type == level_type; });
}
