// The menus of the stash search: the results, from which the player travels to a hit or, in
// examine mode, first looks at the stash's items or the shop's stock.
#pragma once

#include <string>
#include <vector>

#include "ui/inv_menu.h"
#include "ui/menu.h"

struct shop_info;
struct stash_search_result;

// The results: one line per hit; '?' switches between travel and examine mode.
class StashSearchMenu : public Menu {
public:
    bool examine_mode = false;

    StashSearchMenu();

    void draw_title() override;
    bool process_key(int key) override;
};

// A stash's items or a shop's stock; Enter asks to travel there.
class StashMenu : public InvMenu {
public:
    // Shows the travel hint.
    bool can_travel = false;

    StashMenu();

    void draw_title() override;
    bool process_key(int key) override;
};

// The last key a StashMenu leaves with when Enter asked for travel.
inline constexpr char stash_menu_travel_key = 1;

// The results menu over the sorted hits; a hit chosen for travel starts interlevel travel.
void show_stash_search_results(const std::vector<stash_search_result>& results);
// The shop's stock; true when the player asked to travel there.
bool shop_info_show(const shop_info& shop, const std::string& place, bool can_travel);
// The lines of the results menu, as shown by show_stash_search_results.
void add_stash_search_entries(Menu& menu, const std::vector<stash_search_result>& results);
