/*
 * Runs a pattern over the remembered stashes and shops and collects the hits. The store asks each
 * level in turn, the level hands its name as a prefix to its stashes and shops, and each of those
 * fills in match text, counts and square. The level then adds its id, and the store adds the
 * distances and sorts.
 */
#include "travel/stash_search.h"

#include <algorithm>

#include "describe/item_description_text.h"
#include "items/identification.h"
#include "items/item_predicates.h"
#include "items/item_kinds.h"
#include "lua/lua_state_manager.h"
#include "lua/lua_text_pattern.h"
#include "magic/rod_spells.h"
#include "magic/spell_books.h"
#include "names/feature_names.h"
#include "records/dump_items.h"
#include "travel/level_identity.h"
#include "travel/lua_item_text_hook.h"
#include "travel/stash_texts.h"
#include "ui/formatted_text.h"
#include "ui/message.h"

namespace {

constexpr const char* search_hook = "ch_stash_search_annotate_item";
// list_book_spells' modes: a book's list as the examine screen shows it, a rod's as the evoke one.
constexpr int book_list_mode = 2;
constexpr int rod_list_mode = 0;

}  // namespace

bool stash_result_before(const stash_search_result& a, const stash_search_result& b) {
    // Two hits at distance 2 with 5 and 3 matches come out as 5, then 3. Full ties compare false
    // both ways, and the stable sort leaves them in the order found.
    if (a.player_distance != b.player_distance)
        return a.player_distance < b.player_distance;
    return a.matches > b.matches;
}

std::string stash_annotate_item(const char* hook, const item_record& item, bool exclusive) {
    std::string text = lua_item_text_hook(hook, item, exclusive);
    if (item_has_spell_list(item)) {
        // The list marks the kind it shows known: a copy keeps the record as it was seen.
        const item_record copy = item;
        formatted_text list;
        list_book_spells(copy, item.item_class == ICLASS_BOOK ? book_list_mode : rod_list_mode, &list);
        // Leaves out the item's name and the closing prompt.
        text += "\n" + list.plain_text_range(2, -2);
    }
    return text;
}

stash_search_pattern::stash_search_pattern(const std::string& text) : is_lua(is_lua_search_expression(text)) {
    if (is_lua)
        pattern = std::make_unique<lua_text_pattern>(text);
    else
        pattern = std::make_unique<basic_text_pattern>(text, true);
}

stash_search_pattern::~stash_search_pattern() = default;

bool stash_search_pattern::is_valid() const { return pattern->is_valid(); }

bool stash_search_pattern::matches(const std::string& text) const {
    // Stops every later call at once; otherwise the same Lua error would be printed again for each
    // item searched.
    if (lua_failed)
        return false;
    const bool matched = pattern->matches(text);
    // A false result alone may be an ordinary mismatch, so the error text decides whether the Lua
    // call failed.
    if (is_lua && !matched && !user_lua.error.empty()) {
        mpr("Lua error: " + user_lua.error, MSGCH_WARN);
        lua_failed = true;
    }
    return matched;
}

bool stash_record::matches_search(const std::string& prefix, const base_pattern& pattern,
                                  stash_search_result& r) const {
    if (!enabled || is_empty())
        return false;
    for (const item_record& item : items) {
        const std::string name = stash_item_name(item);
        const std::string annotation = stash_annotate_item(search_hook, item, false);
        // The prefix puts the level's name into the text of each item, so a search for the place
        // finds all its items. The longer description is built only when the first text misses and
        // the item has known specials.
        const bool matched =
            pattern.matches(prefix + " " + annotation + name) ||
            (item_has_known_specials(item) && pattern.matches(dump_item_description(item)));
        if (!matched)
            continue;
        // The first matching item names the hit. Stacks of 3 and 12 that both match give count 2,
        // matches 15 and the name of the stack of 3 if it is listed first.
        if (++r.count == 1)
            r.match = name;
        r.matches += item.quantity;
    }
    // The feature is only a fallback for when no item matched. It is tested without the prefix, so
    // a place name alone does not find a bare feature.
    if (r.matches == 0 && feature != feat::floor) {
        const std::string text = feature_text();
        if (!text.empty() && pattern.matches(text)) {
            r.match = text;
            r.matches = 1;
        }
    }
    if (r.matches == 0)
        return false;
    r.stash = this;
    // Only the square is set here; get_matching of the level fills in the id.
    r.pos.pos = coord_def(x, y);
    return true;
}

bool shop_info::matches_search(const std::string& prefix, const base_pattern& pattern,
                               stash_search_result& r) const {
    // A visited shop without stock is known to be empty and is left out, while an unvisited one
    // can still be found by its name below.
    if (items.empty() && visited)
        return false;
    for (const shop_info_item& entry : items) {
        const std::string line = shop_item_line(*this, entry);
        const std::string annotation = stash_annotate_item(search_hook, entry.item, true);
        if (!pattern.matches(prefix + " " + annotation + line) && !pattern.matches(item_description(entry)))
            continue;
        if (++r.count == 1)
            r.match = line;
        ++r.matches;
    }
    bool hit = r.matches > 0;
    if (!hit) {
        // The star marks unknown stock and can itself be searched for, but the hit shows the plain
        // name. A hit by name leaves matches at 0, so it sorts behind the item hits of its level.
        const std::string text = prefix + " {shop} " + name + (stock_known() ? "" : "*");
        if (pattern.matches(text)) {
            r.match = name;
            hit = true;
        }
    }
    if (!hit)
        return false;
    r.shop = this;
    r.pos.pos = coord_def(x, y);
    return true;
}

void level_stashes::get_matching(const base_pattern& pattern, std::vector<stash_search_result>& results) const {
    const std::string prefix = "{" + short_name() + "}";
    for (const auto& [key, record] : stashes) {
        stash_search_result r;
        if (record.matches_search(prefix, pattern, r)) {
            r.pos.id = place;
            results.push_back(std::move(r));
        }
    }
    for (const shop_info& shop : shops) {
        stash_search_result r;
        if (shop.matches_search(prefix, pattern, r)) {
            r.pos.id = place;
            results.push_back(std::move(r));
        }
    }
}

void stash_store::get_matching(const base_pattern& pattern, std::vector<stash_search_result>& results) const {
    for (const auto& [id, level] : levels) {
        level.get_matching(pattern, results);
        // Checked after a whole level, so the list can end well past the cap: 390 hits plus 25
        // from the next level stop at 415. Such a list is returned without distances and unsorted,
        // so callers must check its size before using the order.
        if (static_cast<int>(results.size()) > stash_search_result_cap)
            return;
    }
    const level_id here = current_level_id();
    for (stash_search_result& r : results) {
        const int distance = level_distance(here, r.pos.id);
        // Left at -1, a level without a route would sort ahead of the player's own level.
        r.player_distance = distance == -1 ? stash_search_no_route : distance;
    }
    std::stable_sort(results.begin(), results.end(), stash_result_before);
}
