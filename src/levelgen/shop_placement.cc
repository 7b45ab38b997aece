// Filling a shop of the level being built: its keeper, greed and stock.
#include "levelgen/shop_placement.h"

#include <algorithm>
#include <array>

#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/random_item.h"
#include "names/feature_names.h"
#include "world/player.h"
#include "world/player_whereabouts.h"
#include "records/notes.h"

namespace {

// Builds one shop in a free slot of the current level and turns its cell into a shop entrance.
// place_shop settles the type first, since greed, item levels and item classes are all drawn from
// it, then hands a shop_stocking to stock_shop. For each stock place an item is made, tested and,
// once kept, linked into a chain at column 0 of the item grid. The book counts in shop_stocking
// carry over from one place to the next and make repeats rarer.
constexpr int no_race = 250;
constexpr int book_kinds = 48;
constexpr int wand_charges = 7;

// Notes stay off for the scope and come back as they were.
class notes_paused {
public:
    notes_paused() : was_active_(notes_active()) { set_notes_active(false); }
    ~notes_paused() { set_notes_active(was_active_); }
    // A copy would restore the flag a second time, perhaps after other code had changed it. Nested
    // pauses work: the inner one finds notes off and leaves them off, and the outer one brings
    // back the first state.
    notes_paused(const notes_paused&) = delete;
    notes_paused& operator=(const notes_paused&) = delete;

private:
    bool was_active_;
};

bool is_antique(int type) {
    return type == SHOP_WEAPON_ANTIQUE || type == SHOP_ARMOUR_ANTIQUE || type == SHOP_GENERAL_ANTIQUE;
}

bool in_bazaar() { return you.level_type == LEVEL_PORTAL_VAULT && current_level_type_name() == "bazaar"; }

int shop_greed(int type, int level) {
    int greed;
    if (type == SHOP_FOOD)
        greed = 10 + random2(5);
    else if (is_antique(type)) {
        greed = 15 + random2avg(19, 2);
        greed += random2(level);
    } else {
        greed = 10 + random2(5);
        greed += random2(level / 2);
    }
    // The factor runs from 12 to 19 twentieths and the division rounds down, so a greed of 14
    // becomes 8 to 13.
    if (in_bazaar())
        greed = greed * (12 + random2(8)) / 20;
    // The record keeps greed in an unsigned char, where a larger value would wrap round.
    return std::min(greed, 255);
}

int stock_size(int type, bool representative) {
    // Drawn even for a representative shop, which drops the result of 5 to 16, so both kinds of
    // shop use the same random draws here.
    const int size = 5 + random2avg(12, 3);
    if (!representative)
        return size;
    return type == SHOP_WAND ? 20 : 16;
}

int base_item_level(int type, int level) {
    // At level 10 an antique shop's base runs from 10 to 42 and another shop's from 10 to 31. In a
    // bazaar 31 can grow to 62, but is then cut to 50.
    int base = is_antique(type) ? level + random2(3 * level + 3) : level + random2(2 * level + 2);
    if (in_bazaar())
        base = std::min(base + random2(base) + 1, 5 * level);
    return base;
}

struct shop_stocking {
    int index;  // the shop's slot
    int type;
    bool representative;
    std::array<int, book_kinds> books_stocked{};
};

// A made item the shop does not sell.
bool rejected(const item_record& item, shop_stocking& shop) {
    if (item.item_class == ICLASS_GOLD)
        return true;
    if (shop.type == SHOP_GENERAL_ANTIQUE && (item.item_class == ICLASS_MISSILE || item.item_class == ICLASS_FOOD))
        return true;
    if (shop.type != SHOP_BOOK || item.item_class != ICLASS_BOOK || item_is_artefact(item) || item.kind >= book_kinds)
        return false;
    // The chance to keep a book is one in the copies already stocked plus one: the first copy
    // stays, the second half the time, the third one time in 3. The kind test above also keeps
    // this index inside the array.
    return !one_chance_in(shop.books_stocked[item.kind] + 1);
}

// The index of a kept item, or NO_ITEM when the item maker failed or the attempts ran out.
int make_stock_item(shop_stocking& shop, int j, int base_level) {
    for (int attempt = 0; attempt < shop_item_attempts; ++attempt) {
        const int kind = shop.representative ? j : ITEM_ANY;
        // Level and class are drawn anew on each attempt, so the replacement for a rejected item
        // may differ in both.
        const int item_level = one_chance_in(4) ? ITEM_LEVEL_GOOD : base_level;
        const int item_class = shop_item_class(shop.type);
        const int index = make_random_item(1, item_class, kind, true, item_level, no_race);
        if (index == NO_ITEM)
            return NO_ITEM;
        item_record& item = current_level.items[index];
        if (!rejected(item, shop))
            return index;
        // A rejected item is emptied so that it does not stay behind as a real item in the level's
        // item array.
        item.item_class = ICLASS_NONE;
        item.quantity = 0;
    }
    return NO_ITEM;
}

// On top of the shop's stock chain, unmerged.
void add_to_stock(int index, int shop_index) {
    item_record& item = current_level.items[index];
    item.x = 0;
    // Column 0, row 5 plus the slot number, is this shop's own cell of the item grid, so the
    // stocks of two shops stay apart.
    item.y = static_cast<short>(5 + shop_index);
    int& head = current_level.item_grid[0][5 + shop_index];
    // The old head must go into the link before the index replaces it, or the rest of the chain
    // would be lost.
    item.link = static_cast<short>(head);
    head = index;
}

void keep_stock_item(int index, shop_stocking& shop) {
    item_record& item = current_level.items[index];
    // Counted once the item is kept, so rejected copies do not lower the odds of the next one.
    if (item.item_class == ICLASS_BOOK && item.kind < book_kinds)
        ++shop.books_stocked[item.kind];
    if (shop.representative && item.item_class == ICLASS_WAND)
        item.plus = wand_charges;
    add_to_stock(index, shop.index);
    if (!is_antique(shop.type))
        set_ident_bits(item, IFLAG_FULLY_KNOWN);
}

void stock_shop(shop_stocking& shop, int level) {
    const int size = stock_size(shop.type, shop.representative);
    for (int j = 0; j < size; ++j) {
        const int index = make_stock_item(shop, j, base_item_level(shop.type, level));
        // One failed place ends the stocking, and the shop opens with the items it has so far.
        if (index == NO_ITEM)
            return;
        keep_stock_item(index, shop);
    }
}

int free_shop_slot() {
    for (int i = 0; i < MAX_SHOPS; ++i)
        if (current_level.shops[i].type == SHOP_NONE)
            return i;
    return -1;
}

}  // namespace

int shop_item_class(int type) {
    switch (type) {
    case SHOP_WEAPON: return one_chance_in(5) ? ICLASS_MISSILE : ICLASS_WEAPON;
    case SHOP_ARMOUR: case SHOP_ARMOUR_ANTIQUE: return ICLASS_ARMOUR;
    case SHOP_WEAPON_ANTIQUE: return ICLASS_WEAPON;
    case SHOP_JEWELLERY: return ICLASS_JEWELLERY;
    case SHOP_WAND: return ICLASS_WAND;
    case SHOP_BOOK: return ICLASS_BOOK;
    case SHOP_FOOD: return ICLASS_FOOD;
    case SHOP_DISTILLERY: return ICLASS_POTION;
    case SHOP_SCROLL: return ICLASS_SCROLL;
    default: return ITEM_ANY;
    }
}

void place_shop(int level, int x, int y, int type, bool representative) {
    const notes_paused quiet;
    const int slot = free_shop_slot();
    if (slot < 0)
        return;
    shop_record& record = current_level.shops[slot];
    for (unsigned char& seed : record.keeper_name)
        seed = static_cast<unsigned char>(1 + random2(200));
    // Held to the range of an unsigned char: level 130 gives 255, where a bare cast of 260 would
    // give 4.
    record.level = static_cast<unsigned char>(std::clamp(2 * level, 0, 255));
    if (type == SHOP_RANDOM)
        type = random2(12);
    // Storing the type also marks the slot as taken for free_shop_slot.
    record.type = static_cast<shop_type>(type);
    record.greed = static_cast<unsigned char>(shop_greed(type, level));
    shop_stocking shop{slot, type, representative};
    stock_shop(shop, level);
    record.x = static_cast<unsigned char>(x);
    record.y = static_cast<unsigned char>(y);
    current_level.feature_grid[x][y] = feat::enter_shop;
}
