// Trog's burning of books in view and Elyvilon's breaking of weapons underfoot.
#include <algorithm>
#include <string>

#include "core/hex_geometry.h"
#include "core/hex_region.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/item_value.h"
#include "items/level_item_removal.h"
#include "magic/book_rarity.h"
#include "names/god_names.h"
#include "religion/altars.h"
#include "religion/god_speech.h"
#include "religion/piety.h"
#include "ui/message.h"
#include "world/cloud.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/terrain_features.h"

namespace {

constexpr int cloud_fire = 1;
constexpr int book_burning_radius = 8;
constexpr int longest_fire = 23;

// Manuals are spared.
bool burnable_book(const item_record& item) { return item.item_class == ICLASS_BOOK && item.kind != BOOK_MANUAL; }

bool burnable_book_at(const coord_def& cell) {
    for (int index = current_level.item_grid(cell); index != NO_ITEM; index = current_level.items[index].link)
        if (burnable_book(current_level.items[index]))
            return true;
    return false;
}

// count sets the wording and feeds the fire together with rarity; score becomes piety for Trog's
// worshipper.
struct burnt_books {
    int count = 0;
    int rarity = 0;
    int score = 0;
};

burnt_books burn_books_at(const coord_def& cell) {
    burnt_books burnt;
    int index = current_level.item_grid(cell);
    while (index != NO_ITEM) {
        // The link is read before the book is destroyed, as the record can't be relied on to lead
        // onward afterwards. Rarity and flags are read before that for the same reason.
        const int next = current_level.items[index].link;
        const item_record& item = current_level.items[index];
        if (burnable_book(item)) {
            ++burnt.count;
            burnt.rarity += book_rarity(item.kind);
            // A book the player dropped or threw counts half: three books, one of them dropped,
            // score 5.
            burnt.score += (item.flags & (IFLAG_DROPPED | IFLAG_THROWN)) != 0 ? 1 : 2;
            destroy_level_item(index, true);
        }
        index = next;
    }
    return burnt;
}

void fan_the_flames(const coord_def& cell, int cloud_index, const burnt_books& burnt) {
    if (cloud_index == NO_CLOUD) {
        // Two books with rarity 10 in total burn for 2 + 4 + 0 to 4, so 6 to 10; the cap holds big
        // piles to 23.
        const int lifetime = std::min(burnt.count + 4 + random2(burnt.rarity / 2), longest_fire);
        place_cloud(cloud_fire, cell.x, cell.y, lifetime, 0);
        mpr(burnt.count == 1 ? "The book bursts into flames." : "The books burst into flames.", MSGCH_GOD);
        return;
    }
    mpr("The fire roars with new energy!", MSGCH_GOD);
    cloud_record& cloud = current_level.cloud_table[cloud_index];
    // An existing cloud is fire by now, since the caller skips cells with other clouds. Two books
    // with rarity 10 add 10 to 30.
    cloud.decay += (random2(burnt.rarity / 2) + burnt.count) * 5;
    cloud.owner = 0;
}

// Tries up to three ways to earn piety. At value 100 the first succeeds about one time in five.
// The second rolls against a lower bound but is thinned by piety: at 120 it needs one chance in
// three as well. The last always rewards a weapon, not missiles, when piety is under 30 or penance
// is owed.
bool weapon_breaks_for_piety(const item_record& item, int value) {
    if (random2(value) >= random2(250))
        return true;
    if (random2(value) >= random2(100) && one_chance_in(you.piety / 50 + 1))
        return true;
    return item.item_class == ICLASS_WEAPON && (you.piety < 30 || you.penance[you.religion] > 0);
}

}  // namespace

bool trog_burn_books() {
    if (you.religion != GOD_TROG)
        return false;
    // Checked before anything burns, so a refusal leaves the books elsewhere untouched.
    if (burnable_book_at(you.grid_pos)) {
        mpr("Burning your own feet might not be such a smart idea!");
        return false;
    }
    int score = 0;
    for (const hex_vec& offset : hex_disc(book_burning_radius)) {
        const coord_def cell = (hex_pos(you.grid_pos) + offset).cell;
        if (cell == you.grid_pos || !in_bounds(cell) || !see_grid(cell) || grid_is_solid(cell))
            continue;
        const int cloud_index = current_level.cloud_grid(cell);
        // Books under a cloud other than fire stay whole, because a cell holds one cloud index and
        // the fire would need it.
        if (cloud_index != NO_CLOUD && current_level.cloud_table[cloud_index].type != cloud_fire)
            continue;
        const burnt_books burnt = burn_books_at(cell);
        if (burnt.count == 0)
            continue;
        fan_the_flames(cell, cloud_index, burnt);
        score += burnt.score;
    }
    // Each burnt book scores at least 1, so a zero score means nothing burned. Piety is granted
    // once, for all cells together.
    if (score > 0) {
        god_speaks(" is delighted!", GOD_TROG);
        gain_piety(score);
        return true;
    }
    mpr("There are no books in sight to burn!");
    return false;
}

bool elyvilon_destroy_weapons() {
    if (you.religion != GOD_ELYVILON)
        return false;
    bool destroyed = false;
    int index = current_level.item_grid(you.grid_pos);
    while (index != NO_ITEM) {
        // Taken before the item may be destroyed, so the walk down the pile can go on.
        const int next = current_level.items[index].link;
        const item_record& item = current_level.items[index];
        const bool weapon_or_missile = item.item_class == ICLASS_WEAPON || item.item_class == ICLASS_MISSILE;
        // A net that is holding something in place is left alone.
        const bool holding_net = item.item_class == ICLASS_MISSILE && item.kind == MI_THROWING_NET &&
                                 net_is_stationary(item);
        if (weapon_or_missile && !holding_net) {
            // The valuation works on a copy, so it can't alter the record on the floor.
            item_record copy = item;
            const int value = item_gold_value(copy, true);
            const bool pious = weapon_breaks_for_piety(item, value);
            // One point at most per stack: twenty arrows earn no more than a single one. The stack
            // breaks either way, and "barely" tells the player that no piety came.
            if (pious)
                gain_piety(1);
            // Name and quantity come from the record, so the message must precede its destruction.
            mpr(item_display_name(item, DESC_CAP_THE) + (pious ? "" : " barely") +
                    (item.quantity == 1 ? " shimmers and breaks into pieces." : " shimmer and break into pieces."),
                MSGCH_GOD);
            destroy_level_item(index, true);
            destroyed = true;
        }
        index = next;
    }
    if (!destroyed)
        mpr("There are no weapons here to destroy!");
    return destroyed;
}
