/*
 * Keeps one square's record in step with what the player can see of it. The constructor resolves
 * the square and calls update, which stores the feature and trap and then handles the items. On
 * the player's own square the whole pile is read; elsewhere only the top item is used, and the old
 * list is adjusted around it. The verified flag says whether the list can be relied on or whether
 * the items below the top are in doubt.
 */
#include "travel/stash_store.h"

#include <algorithm>

#include "describe/tutorial.h"
#include "player/trap_lookup.h"
#include "travel/stash_filter.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

constexpr int feat_floor = 67;
constexpr int feat_enter_shop = 80;
constexpr int no_trap = 11;
constexpr int food_chunk = 21;

// Corpses and chunks of one monster kind stay the same item however they rot.
bool stash_items_same(const item_record& a, const item_record& b) {
    if (a.item_class == b.item_class && a.kind == b.kind && a.plus == b.plus && a.plus2 == b.plus2 &&
        a.special == b.special && a.colour == b.colour && a.flags == b.flags && a.quantity == b.quantity)
        return true;
    const bool rotting = a.item_class == ICLASS_CORPSE ||
                         (a.item_class == ICLASS_FOOD && a.kind == food_chunk && b.kind == food_chunk);
    return a.item_class == b.item_class && rotting && a.plus == b.plus;
}

const item_record* top_item_at(int x, int y) {
    const int index = current_level.item_grid[x][y];
    return index >= 0 && index < MAX_ITEMS ? &current_level.items[index] : nullptr;
}

}  // namespace

// The tracker remembers only what a search would want.
bool stash_feature_is_boring(int f) {
    return f == 61 || f == 62 || f == 65 || f == 72 || f == 78 || f == feat_enter_shop || (f >= 82 && f <= 89) ||
           feature_is_solid(f);
}

stash_record::stash_record(int x_, int y_) {
    const coord_def cell = x_ == -1 ? you.position() : coord_def(x_, y_);
    x = static_cast<unsigned char>(cell.x);
    y = static_cast<unsigned char>(cell.y);
    // The same row-times-width formula as stash_key, so that the level finds and erases the record
    // under this number.
    abs_pos = cell.y * hex_array_size + cell.x;
    update();
}

// A disabled record never counts as empty: it has to stay in the level's map, since it alone
// remembers that the square is ignored.
bool stash_record::is_empty() const { return enabled && items.empty() && feature == feat_floor; }

void stash_record::update() {
    feature = current_level.feature_grid[x][y];
    trap = no_trap;
    if (stash_feature_is_boring(feature))
        feature = feat_floor;
    if (feature_is_trap(feature))
        trap = trap_type_at(x, y);

    const item_record* top = top_item_at(x, y);
    if (coord_def(x, y) == you.position()) {
        items.clear();
        // Bounded by the slot count, so that a damaged chain cannot loop.
        int steps = 0;
        for (int i = current_level.item_grid[x][y]; i >= 0 && i < MAX_ITEMS && steps < MAX_ITEMS;
             i = current_level.items[i].link, ++steps)
            if (!stash_filter_excludes(current_level.items[i]))
                items.push_back(current_level.items[i]);
        verified = true;
        return;
    }
    if (!top) {
        items.clear();
        verified = true;
        return;
    }
    tutorial_first_item(*top);
    // With nothing linked below it, a top item seen from afar is the whole pile, so the list can
    // be verified without stepping there.
    const bool only_item = top->link == NO_ITEM;
    if (only_item) {
        // A lone item seen again as listed keeps its copy when every field agrees: the list
        // would be rebuilt the same.
        const bool listed = !stash_filter_excludes(*top);
        if (!listed || items.size() != 1 || items.front() != *top) {
            items.clear();
            if (listed)
                items.push_back(*top);
        }
        verified = true;
        return;
    }
    if (items.empty()) {
        if (!stash_filter_excludes(*top))
            items.push_back(*top);
        verified = false;
        return;
    }
    // An unchanged or filtered top item says nothing new about the pile, so both the list and
    // verified stay as they are.
    if (stash_filter_excludes(*top) || stash_items_same(*top, items.front()))
        return;
    const auto known = std::find_if(items.begin() + 1, items.end(),
                                    [top](const item_record& item) { return stash_items_same(*top, item); });
    if (known != items.end()) {
        std::iter_swap(items.begin(), known);
        return;
    }
    // A doubtful list loses its last item to make room for the new top. For example, a verified
    // [A, C] seen with B on top becomes [B, A, C], now unverified; seen next with D on top it
    // becomes [D, B, A]. Thus repeated sightings from afar cannot make the list grow without end.
    if (!verified)
        items.pop_back();
    items.insert(items.begin(), *top);
    verified = false;
}
