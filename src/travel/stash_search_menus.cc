/*
 * Shows the hits, and the contents of a single hit, as menus and starts the travel. The results
 * menu either travels straight to the chosen hit or, in examine mode, opens the stash's or shop's
 * own menu. That menu answers true for travel and false for going back to the results. Entries
 * hold plain pointers to the results and stock lines, so these must stay in place while a menu is
 * open.
 */
#include "travel/stash_search_menus.h"

#include "core/string_util.h"
#include "describe/item_description.h"
#include "items/inventory_lists.h"
#include "travel/interlevel_travel.h"
#include "travel/stash_search.h"
#include "travel/stash_store.h"
#include "travel/stash_texts.h"
#include "travel/travel_target.h"
#include "ui/console/console.h"
#include "ui/redraw_everything.h"

namespace {

constexpr int colour_cyan = 3;
constexpr int colour_dark_grey = 8;
constexpr int max_results_per_page = 52;

std::string short_place(const level_id& id) { return id.describe(false, true); }

// The title's text, the item count when there is one, ")" and the travel hint.
void draw_stash_view_title(const StashMenu& menu) {
    if (!menu.title)
        return;
    console_goto(1, 1);
    console_set_attribute(menu.title->colour);
    console_printf("%s", menu.title->text.c_str());
    const int quantity = menu.title->quantity;
    if (quantity != 0)
        console_printf(", %d item%s", quantity, quantity == 1 ? "" : "s");
    // Closes the bracket that the title text leaves open: "Stash (" and the place, with 4 items,
    // becomes "Stash (place, 4 items)". A quantity of 0 leaves the count out.
    console_printf(")");
    if (menu.can_travel)
        console_printf("  [ENTER - travel]");
}

// Shows the menu until the player leaves it or asks for travel; each chosen line is shown by
// describe.
template <typename Describe>
bool run_stash_view(StashMenu& menu, Describe describe) {
    while (true) {
        // Cleared before each showing, so that the test below sees only a key pressed during this
        // one.
        menu.last_key = 0;
        const std::vector<MenuEntry*> chosen = menu.show();
        // Tested before the selection, because Enter asks for travel whether or not a line is
        // chosen.
        if (menu.last_key == stash_menu_travel_key)
            return true;
        if (chosen.size() != 1)
            return false;
        // Afterwards the loop shows the menu again, so several items can be looked at in turn.
        describe(chosen.front());
    }
}

void travel_to_result(const stash_search_result& r) {
    redraw_everything();
    start_interlevel_travel(travel_target(r.pos, false));
}

}  // namespace

StashSearchMenu::StashSearchMenu() : Menu(MENU_MULTI_SELECT) { set_flags(MENU_SINGLE_SELECT, true); }

void StashSearchMenu::draw_title() {
    if (!title)
        return;
    console_goto(1, 1);
    console_set_attribute(title->colour);
    const int n = title->quantity;
    // The title text is the singular "match", so 1 gives "1 match" and 3 gives "3 matches".
    console_printf("%d %s%s", n, title->text.c_str(), n >= 2 ? "es" : "");
    draw_title_suffix(examine_mode ? " (x - examine)" : " (x - travel; ? - examine)", false);
}

bool StashSearchMenu::process_key(int key) {
    if (key == '?') {
        // Dropped so that a line picked in one mode is not acted on in the other.
        selection.clear();
        examine_mode = !examine_mode;
        update_title();
        return true;
    }
    return Menu::process_key(key);
}

StashMenu::StashMenu() : InvMenu(MENU_SINGLE_SELECT) { set_type(MENU_PICKUP); }

void StashMenu::draw_title() { draw_stash_view_title(*this); }

bool StashMenu::process_key(int key) {
    if (key == menu_key_enter) {
        // Leaves the request where run_stash_view reads it once the menu has closed. This happens
        // even when can_travel is false, as that flag governs only the hint in the title.
        last_key = stash_menu_travel_key;
        return false;
    }
    return Menu::process_key(key);
}

void add_stash_search_entries(Menu& menu, const std::vector<stash_search_result>& results) {
    const int n = static_cast<int>(results.size());
    menu.set_title(new MenuEntry("match", MEL_TITLE, n));
    if (n > max_results_per_page)
        menu.set_max_page_size(max_results_per_page);
    hotkey_letter letter;
    for (const stash_search_result& r : results) {
        std::string text = "[" + short_place(r.pos.id) + "] " + r.match;
        // The total is added only when several records were summed: stacks of 3 and 12 show
        // "(15)", while a single stack of 12 shows just its name.
        if (r.matches > 1 && r.count > 1)
            text += format_to_string(" (%d)", r.matches);
        auto* entry = new MenuEntry(text, MEL_ITEM, 1, letter++);
        // Points into the caller's vector, which must not grow or be reordered while the menu is
        // shown. The cast only fits the pointer to the data field; the readers take it back as
        // const.
        entry->data = const_cast<stash_search_result*>(&r);
        if (r.shop && !r.shop->stock_known())
            entry->colour = colour_cyan;
        menu.add_entry(entry);
    }
}

void show_stash_search_results(const std::vector<stash_search_result>& results) {
    StashSearchMenu menu;
    add_stash_search_entries(menu, results);
    while (true) {
        const std::vector<MenuEntry*> chosen = menu.show();
        if (menu.examine_mode && chosen.size() == 1) {
            const auto& r = *static_cast<const stash_search_result*>(chosen.front()->data);
            const std::string place = short_place(r.pos.id);
            const bool reachable = can_travel_to(r.pos.id);
            const bool travel =
                r.shop ? shop_info_show(*r.shop, place, reachable) : r.stash->show_menu(place, reachable);
            // Asked again here because the inner menu accepts Enter for an unreachable level too;
            // the results are then simply shown again.
            if (travel && can_travel_to(r.pos.id)) {
                travel_to_result(r);
                return;
            }
            // Returns to the same results menu, so examine mode stays on.
            continue;
        }
        // Reached outside examine mode, or when no single line was chosen. Leaving without a
        // choice only redraws the screen.
        if (chosen.size() == 1)
            travel_to_result(*static_cast<const stash_search_result*>(chosen.front()->data));
        else
            redraw_everything();
        return;
    }
}

bool stash_record::show_menu(const std::string& place, bool can_travel) const {
    StashMenu menu;
    menu.can_travel = can_travel;
    menu.set_title(new MenuEntry("Stash (" + place, MEL_TITLE, static_cast<int>(items.size())));
    load_items_into_menu(menu, items_as_pointers(items), [](InvEntry* entry) -> MenuEntry* {
        // Gold gets quantity 0 and dark grey, like the placeholder line of a shop without listed
        // stock.
        if (entry->item->item_class == ICLASS_GOLD) {
            entry->quantity = 0;
            entry->colour = colour_dark_grey;
        }
        return entry;
    });
    return run_stash_view(menu, [](const MenuEntry* entry) {
        // A copy, so that showing the description cannot alter the remembered item.
        item_record copy = *static_cast<const InvEntry*>(entry)->item;
        show_item_description(copy, false);
    });
}

bool shop_info_show(const shop_info& shop, const std::string& place, bool can_travel) {
    StashMenu menu;
    menu.can_travel = can_travel;
    menu.set_title(new MenuEntry(shop.name + " (" + place, MEL_TITLE, static_cast<int>(shop.items.size())));
    // The placeholder tells a shop seen empty from one whose stock was never seen; it gets neither
    // a hotkey nor data.
    if (shop.items.empty()) {
        auto* line = new MenuEntry(shop.visited ? "  (Shop is empty)" : "  (Shop contents are unknown)", MEL_ITEM, 0);
        line->colour = colour_dark_grey;
        menu.add_entry(line);
    }
    hotkey_letter letter;
    for (const shop_info_item& entry : shop.items) {
        auto* line = new MenuEntry(shop_item_line(shop, entry), MEL_ITEM, 1, letter++);
        line->data = const_cast<shop_info_item*>(&entry);
        menu.add_entry(line);
    }
    return run_stash_view(menu, [&shop](const MenuEntry* line) {
        // The description is given the item as the shop lists it, not the stored record itself.
        item_record copy = shop_item_as_listed(shop, static_cast<const shop_info_item*>(line->data)->item);
        show_item_description(copy, false);
    });
}
