// The stash tracker: what the player has seen of each level's shops.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/place.h"
#include "world/item_record.h"

// TODO: the square records (stash_record), their refresh from the view, searching, saving and
// restoring, which the stash tracker's own work completes.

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
};

// The records of one level.
struct level_stashes {
    level_id place;
    std::vector<shop_info> shops;  // in the order first seen

    shop_info* find_shop(int x, int y);
    // The existing record, or a new one appended, named by shop_name.
    shop_info& get_shop(int x, int y);
    // Greedy explore should go to the square for what lies there.
    // TODO: false until the square records exist; then whether an unvisited stash is there.
    bool needs_visit(int x, int y) const;
    // TODO: false until the square records exist; then whether an enabled stash lies there.
    bool has_enabled_stash(int x, int y) const;
};

class stash_store {
public:
    // The current level's record, created when missing.
    level_stashes& current_level();
    level_stashes* find_level(const level_id& id);
    // The current level's record without creating it; null on a labyrinth or in the Abyss.
    level_stashes* find_current_level();
    // get_shop of the current level's record.
    shop_info& get_shop(int x, int y);
    void clear() { levels.clear(); }
    // Drops the record of every level of that type.
    void forget_level_type(int level_type);

private:
    std::map<level_id, level_stashes, level_id_order> levels;
};

extern stash_store stash_tracker;
// Forgets every level, for a new game.
void reset_stash_tracker();
// Drops the records of the Pandemonium and portal-vault kinds of level.
void forget_special_level_stashes();
