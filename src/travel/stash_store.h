// The stash tracker: what the player has seen of each level's piles, interesting squares and
// shops.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/place.h"
#include "world/item_record.h"

class base_pattern;
struct stash_search_result;

// Lava, water, open doors, hidden traps, shop entrances, staircases and hatches, and every
// solid feature: recorded as floor.
bool stash_feature_is_boring(int feature);

// One square: its items as last seen and its feature when that is worth remembering.
struct stash_record {
    bool enabled = true;    // false: the player asked to ignore the square
    bool verified = true;   // the item list is known to be complete
    unsigned char x = 0;
    unsigned char y = 0;
    int abs_pos = 0;        // y * 112 + x
    int feature = 67;       // floor for every feature not worth remembering
    int trap = 11;          // the trap type on a trap, else 11 (none)
    std::vector<item_record> items;  // the top item last seen first

    stash_record() = default;
    // A record of the cell ((-1, -1) the player's square), filled from the level.
    stash_record(int x, int y);

    // Enabled, no items and floor: such records are never kept.
    bool is_empty() const;
    // Refreshes feature, trap and items from what the player can tell of the cell now.
    void update();
    // The first item's name and " (...%ld)" for the rest; empty when ignored or without items.
    std::string summary() const;
    // The feature's description with a stop; empty for floor.
    std::string feature_text() const;

    // Sums the matching items into r (stash_search.cc); false when nothing matched.
    bool matches_search(const std::string& prefix, const base_pattern& pattern, stash_search_result& r) const;
    // The item view (stash_search_menus.cc); true when the player asked to travel there.
    bool show_menu(const std::string& place, bool can_travel) const;
    // The list's lines (stash_list.cc), the cell given as offsets from (rx, ry).
    void write(std::string& out, int rx, int ry, const std::string& place, bool identify) const;
};

// One stock line as the shop screen last showed it.
struct shop_info_item {
    item_record item;
    int price = 0;
};

struct shop_info {
    int x = 0;
    int y = 0;
    std::string name;  // at first sight
    int shop_type = -1;  // -1 when the level had no shop record there
    bool visited = false;
    std::vector<shop_info_item> items;  // in stock-list order

    // Forgets the stock and marks the shop as visited.
    void reset();
    void add_item(const item_record& item, int price);
    // Items listed, or the stock seen empty.
    bool stock_known() const { return !items.empty() || visited; }
    // The description of a stock item with known specials, one space after each newline.
    std::string item_description(const shop_info_item& entry) const;

    bool matches_search(const std::string& prefix, const base_pattern& pattern, stash_search_result& r) const;
    void write(std::string& out, bool identify) const;
};

// The records of one level.
struct level_stashes {
    level_id place;
    std::map<int, stash_record> stashes;  // by abs_pos: by row, then column
    std::vector<shop_info> shops;  // in the order first seen

    // -1 in either coordinate names the player's square.
    stash_record* find_stash(int x, int y);
    const stash_record* find_stash(int x, int y) const;
    shop_info* find_shop(int x, int y);
    const shop_info* find_shop(int x, int y) const;
    // The existing record, or a new one appended, named by shop_name.
    shop_info& get_shop(int x, int y);

    // Refreshes an existing record, or records the square unless that gives an empty record.
    void add_stash(int x, int y);
    // False when no record is there; a record that becomes empty goes.
    bool update_stash(int x, int y);
    void remove_stash(const stash_record& record);
    // Flips the ignore flag (a new record starts ignored) and says which way it went.
    void toggle_ignore(int x, int y);

    // Greedy explore should go to the square: an unverified record, one holding an item it
    // would pick up, or a shop whose stock is unknown. The ignore flag is not asked.
    bool needs_visit(int x, int y) const;
    bool shop_needs_visit(int x, int y) const;
    // An enabled record lies there.
    bool has_enabled_stash(int x, int y) const;

    int size() const { return static_cast<int>(stashes.size() + shops.size()); }
    int enabled_stash_count() const;
    int visible_count() const { return enabled_stash_count() + static_cast<int>(shops.size()); }
    std::string short_name() const { return place.describe(false, true); }
    std::string long_name() const { return place.describe(true, true); }

    // Appends a result for each matching enabled record, then for each matching shop.
    void get_matching(const base_pattern& pattern, std::vector<stash_search_result>& results) const;
    void write(std::string& out, bool identify) const;
};

class stash_store {
public:
    using level_map = std::map<level_id, level_stashes, level_id_order>;

    // The current level's record, created when missing (whatever the level type).
    level_stashes& current_level();
    level_stashes* find_level(const level_id& id);
    // The current level's record without creating it; null on a labyrinth or in the Abyss.
    level_stashes* find_current_level();
    // get_shop of the current level's record.
    shop_info& get_shop(int x, int y);
    void remove_level(const level_id& id) { levels.erase(id); }
    // Drops the current level's record when it holds nothing.
    void remove_current_level_if_empty();
    // Takes the record's place under its id unless it holds nothing.
    void store(level_stashes record);
    const level_map& all_levels() const { return levels; }
    void clear() { levels.clear(); }
    // Drops the record of every level of that type.
    void forget_level_type(int level_type);

    // Every level's results, nearest level first; past the cap it stops collecting, unsorted.
    void get_matching(const base_pattern& pattern, std::vector<stash_search_result>& results) const;
    // The whole stash list, headed by the player's name.
    void dump(std::string& out, bool identify) const;

private:
    level_map levels;
};

extern stash_store stash_tracker;
// Forgets every level, for a new game.
void reset_stash_tracker();
// Drops the records of the Pandemonium and portal-vault kinds of level.
void forget_special_level_stashes();
